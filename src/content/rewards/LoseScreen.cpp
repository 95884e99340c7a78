/*
 * Builds the hidden screen for a lost level: a broken heart under a ribbon, and below them a video
 * button to skip the level and a button to retry. UiLose gets the buttons, their labels and the
 * tint that fills the skip button.
 */
#include "content/kit/Bob.h"
#include "content/kit/PopIn.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/screens/rewards/UiLose.h"

namespace Halcyra::Content {
namespace {

using UI::UiLose;

// The screen fades in only the retry label; this brings the button's plate along.
class FadeWithRetry final : public Component {
 public:
  FadeWithRetry(Handle<Image> plate, Handle<Text> label) : plate(plate), label(label) {}

 protected:
  // Dividing by the alpha at which the label ends makes the plate fully opaque at that moment; at
  // half of kRetryAlpha the plate is at 0.5. It runs late in the frame, to pick up the label's
  // newest alpha.
  void OnLateFrame() override { plate->color.a = label->color.a / UiLose::kRetryAlpha; }

 private:
  Handle<Image> plate;
  Handle<Text> label;
};

void AddButtons(const RewardUi& ui, SceneObject& row, UiLose& screen) {
  auto skip = ui.VideoButton(row, "btnSkipLevel", "SKIP LEVEL").Size(RewardUi::kWideButtonSize).At({0, 100});
  auto elapsed = ui.Picture(skip.plate, "imgSkipLevelBg", "button_tint").Stretch().Tint(WithAlpha(Theme::kInk, 0.55f));
  elapsed->fill = Image::Fill::FromLeft;
  // The tint is added after the label, and would cover it unless it were moved to the front of the
  // children, which are drawn first.
  elapsed.Owner().SetSiblingIndex(0);
  screen.btnSkipLevel = skip;
  screen.txtSkipLevel = skip.label.Named("txtSkipLevel");
  screen.imgSkipLevelBg = elapsed;

  auto retry = ui.SecondaryButton(row, "btnRetry", "RETRY").At({0, -100});
  screen.btnRetry = retry.With<FadeWithRetry>(retry.plate, retry.label);
  screen.txtRetry = retry.label.Named("txtRetry");
}

}  // namespace

void BuildLoseScreen(SceneObject& screens) {
  const RewardUi ui;
  auto root = ui.Screen(screens, "UiLose").Hidden();
  auto& screen = root.Add<UiLose>();
  ui.Scrim(root).Tint(WithAlpha(Theme::kInk, 0.45f));
  auto room = ui.SafeArea(root);

  auto emblem = ui.Row(room, "Emblem", 0.58f);
  ui.Glow(emblem, 1500, WithAlpha(Theme::kRed, 0.6f));
  ui.Picture(emblem, "Heart", "broken_heart").Scale(1.15f).With<PopIn>().With<Bob>(10.0f, 3.6f);
  ui.Title(emblem, "Label", "So close!").At({0, -400}).Tint(Theme::kSoftText);
  ui.Ribbon(ui.Row(room, "Heading", 0.855f), "YOU LOSE", "ribbon_lose");
  AddButtons(ui, ui.Row(room, "Buttons", 0.17f), screen);
}

}  // namespace Halcyra::Content
