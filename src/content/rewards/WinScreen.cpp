/*
 * Builds the hidden win screen around a UiWin component: the trophy or the reward progress in the
 * middle, a ribbon above, and below them the multiplier bar and the two ways to collect the coins.
 * BuildWinScreen creates the component first, and the helpers either fill in its fields or return
 * the part for it to store. The bar's length and labels both come from the values that ForceBar
 * itself holds.
 */
#include "content/kit/Bob.h"
#include "content/kit/PopIn.h"
#include "content/kit/TouchTarget.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/screens/rewards/ForceBar.h"
#include "game/screens/rewards/RewardProgress.h"
#include "game/screens/rewards/UiWin.h"

namespace Halcyra::Content {
namespace {

using UI::UiWin;

constexpr float kSegmentWidth = 160;
constexpr float kForceBarScale = 1.1f;

void AddTrophy(const RewardUi& ui, SceneObject& row, UiWin& screen, const DataRewardEndGame& rewards) {
  ui.Glow(row, 1200, WithAlpha(Theme::kGold, 0.5f));
  // Effects that wait for the screen to show them; the confetti bursts when this group is enabled.
  auto fx = ui.Group(row, "objFx").Hidden();
  ui.Radiance(fx, 1600, Theme::kGold).With<PopIn>();
  ui.Sparkles(fx, {{-380, 220}, {370, 250}, {-300, -150}, {330, -110}});
  ui.Confetti(fx);
  screen.objFx = fx;
  ui.Picture(row, "Trophy", "trophy").Scale(1.1f).With<PopIn>().With<Bob>();

  // It takes the trophy's place if the win is counted towards a reward.
  auto progress = ui.Progress(row, rewards).Hidden();
  // The panel is added after the progress widget's own contents, so it has to be moved to the
  // first place among its siblings, or it would cover them. The negative stretch lets it stick out
  // by a gap on each side.
  ui.Panel(progress, "Panel").Stretch(-Theme::kGap).Owner().SetSiblingIndex(0);
  screen.rewardProgress = progress;
}

UI::ForceBar& AddForceBar(const RewardUi& ui, SceneObject& row) {
  auto picture = ui.Picture(row, "forceBar", "force_bar").Scale(kForceBarScale);
  auto& bar = picture.Add<UI::ForceBar>();
  // The length follows from the number of values: five of them would give 5 * 160 = 800.
  bar.MaxPosition = kSegmentWidth * static_cast<float>(bar.values.size());

  // The track starts half a length left of the bar's middle, so that positions on it run from 0 to
  // MaxPosition. The labels stand at the middle of their segments, at 80, 240, 400 and so on, and
  // the handle starts at 0.
  auto track = ui.Group(picture, "Track").Size(0).At({-bar.MaxPosition / 2, 0});
  float x = kSegmentWidth / 2;
  for (const int value : bar.values) {
    ui.Label(track, "Value", "x" + std::to_string(value)).Size({kSegmentWidth, 90}).At({x, 4}).FontSize(64);
    x += kSegmentWidth;
  }
  bar.handle = ui.Picture(track, "handle", "force_handle").At({0, -84});
  return bar;
}

// Returns the look's amount.
Widget<Text> AddLook(const RewardUi& ui, SceneObject& button, std::string_view sprite, std::string amountName) {
  auto plate = ui.Picture(button, "Look", sprite).Stretch();
  ui.Label(plate, "Label", "CLAIM").Size({220, 90}).At({-165, 9}).FontSize(Theme::kButtonTextSize);
  ui.Picture(plate, "Coin", "coin").Size(92).At({8, 9});
  return ui.Title(plate, std::move(amountName)).Size({220, 106}).At({166, 9});
}

void AddButtons(const RewardUi& ui, SceneObject& room, UiWin& screen) {
  auto offer = ui.Row(room, "btnX3Coin", 0.185f).Size(RewardUi::kWideButtonSize).With<TouchTarget>();
  screen.btnX3Coin = offer.Add<Button>();
  screen.txtCoinBonus = AddLook(ui, offer, "button_green", "txtCoinBonus");
  screen.txtCoinBonusFree = AddLook(ui, offer, "button_gold", "txtCoinBonusFree");
  // The first child is the green look, because that one is added first. Adding the gold look
  // before it, or anything else, would change the button's face.
  screen.btnX3Coin->face = offer->Child(0);

  auto collect = ui.SecondaryButton(room, "btnCollectGold").Size({500, 140});
  // It shares the offer's anchor and so keeps its distance on any screen height: 180 between the
  // centres, less half of each button (85 and 70), leaves a gap of 25.
  screen.btnCollectGold = collect.Anchor({0.5f, 0.185f}).At({0, -180});
  screen.txtCoin = collect.label.Named("txtCoin").FontSize(Theme::kLabelSize);
}

}  // namespace

void BuildWinScreen(SceneObject& screens, const DataRewardEndGame& rewards) {
  const RewardUi ui;
  auto root = ui.Screen(screens, "UiWin").Hidden();
  auto& screen = root.Add<UiWin>();
  auto room = ui.SafeArea(root);

  AddTrophy(ui, ui.Row(room, "Emblem", 0.61f), screen, rewards);
  ui.Ribbon(ui.Row(room, "Heading", 0.875f), "YOU WIN!", "ribbon_win");
  screen.forceBar = AddForceBar(ui, ui.Row(room, "Multiplier", 0.335f));
  AddButtons(ui, room, screen);
}

}  // namespace Halcyra::Content
