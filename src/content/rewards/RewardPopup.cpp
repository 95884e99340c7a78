/*
 * Builds the popup for a won end-game reward as a hidden branch of the screens. The
 * PopupRewardEndGame component goes on the root first, so that AddReward can fill in its picture
 * fields while the builder adds the frame and the buttons. The script then works through those
 * fields, so each part it drives has to be assigned here.
 */
#include "content/kit/Bob.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/screens/rewards/PopupRewardEndGame.h"

namespace Halcyra::Content {
namespace {

void AddReward(const RewardUi& ui, SceneObject& row, UI::PopupRewardEndGame& popup) {
  ui.Radiance(row, 820, WithAlpha(Theme::kSpecialGunAccent, 0.55f));
  ui.Picture(row, "Pedestal", "pedestal").At({0, -270});
  // The fanfare has a group of its own because its confetti plays on enable: showing the group is
  // what sets it off.
  auto fanfare = ui.Group(row, "objParentRewards").Hidden();
  ui.Sparkles(fanfare, {{-180, 260}, {230, -90}, {-340, 40}, {300, 270}});
  ui.Confetti(fanfare);
  popup.objParentRewards = fanfare;
  popup.imgIcon = ui.Frame(row, "imgIcon", 0).Scale(1.3f).At({0, 20}).With<Bob>();
  popup.txtCoinReplace = ui.Gain(row, "txtCoinReplace", Theme::kHeadlineSize).Tint(kWhite).At({0, -240});
  ui.Sparkles(row, {{-310, 190}, {320, 120}, {-290, -110}});
}

}  // namespace

void BuildRewardPopup(SceneObject& screens) {
  const RewardUi ui;
  auto root = ui.Group(screens, "PopupRewardEndGame").Hidden();
  auto& popup = root.Add<UI::PopupRewardEndGame>();
  auto panel = ui.RibbonDialog(root, {900, 1280}, "New Reward!");
  AddReward(ui, ui.Row(panel, "Reward", 0.64f), popup);
  popup.btnVideo = ui.VideoButton(panel, "btnVideo", "GET IT").Size(RewardUi::kWideButtonSize).Bottom(230);
  auto close = ui.SecondaryButton(panel, "btnClose", "NO THANKS").Size({440, 136}).Bottom(76);
  close.label.FontSize(Theme::kLabelSize);
  popup.btnClose = close;
  // Its span of 150 to 320 overlaps those of btnVideo (230 to 400) and btnClose (76 to 212), so it
  // serves as their alternative, not as a third button beside them.
  popup.btnClaim = ui.PrimaryButton(panel, "btnClaim", "CLAIM").Size(RewardUi::kWideButtonSize).Bottom(150);
}

}  // namespace Halcyra::Content
