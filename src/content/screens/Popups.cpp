/*
 * Builds the shared popups from the Ui kit and wires their texts, buttons and images into the
 * popup components. Three builders fill a root that they are given and make it a canvas with its
 * own order. The offline panel instead goes into an existing canvas, on a sorting layer of its
 * own.
 */
#include "content/screens/Popups.h"

#include "content/kit/Pulse.h"
#include "content/kit/Spin.h"
#include "content/kit/Ui.h"
#include "engine/ui/Canvas.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "game/screens/popups/PopupNoInternet.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/popups/WaitingCanvas.h"

namespace Halcyra::Content {

void BuildDialog(SceneObject& root) {
  const Ui ui;
  Canvas::AddTo(root, Theme::kDialogOrder);
  auto& dialog = root.Add<UI::PopupDialogCanvas>();
  auto panel = ui.Dialog(root, {860, 480});
  dialog.text = ui.Title(panel, "text").Size({740, 200}).Top(Theme::kPanelPadding).FontSize(92);
  auto close = ui.PrimaryButton(panel, "btnClose").Bottom(Theme::kPanelPadding);
  dialog.btnClose = close;
  dialog.textYes = close.label.Named("textYes");
}

void BuildRatePopup(SceneObject& root) {
  constexpr float kStarPitch = 160;
  constexpr int kStars = UI::PopupRateGame::kStarCount;
  const Ui ui;
  Canvas::AddTo(root, Theme::kRateOrder);
  auto& popup = root.Add<UI::PopupRateGame>();
  popup.listSprStar = {ui.GetSprite("star_empty"), ui.GetSprite("star_full")};

  auto panel = ui.Dialog(root, {940, 720}, Theme::kBannerHeight);
  ui.Title(panel, "Title", "Enjoying Halcyra?").Top(Theme::kPanelPadding);
  ui.Label(panel, "Label", "Tap a star to rate it").Top(170).Tint(Theme::kSoftText);
  for (int i = 0; i < kStars; ++i) {
    auto star = ui.PictureButton(panel, "Item_" + std::to_string(i), "star_empty");
    // Centres the row: star i lies (2i + 1 - kStars) half pitches from the middle. Five stars
    // would get -320, -160, 0, 160 and 320.
    popup.listBtnStar.push_back(star.Top(290, static_cast<float>(2 * i + 1 - kStars) * kStarPitch / 2));
    // Pushed in step with listBtnStar, so that one index finds both a star's button and its
    // picture.
    popup.listImgStar.push_back(star.plate);
  }
  // This button and the next share one place at the panel's foot, so only one of them can show at
  // a time.
  popup.btnConfirm = ui.PrimaryButton(panel, "btnConfirm", "Rate").Bottom(Theme::kPanelPadding);
  popup.btnNoThanks = ui.SecondaryButton(panel, "btnNoThanks", "No Thanks").Bottom(Theme::kPanelPadding);
}

void BuildWaitingOverlay(SceneObject& root) {
  const Ui ui;
  Canvas::AddTo(root, Theme::kWaitingOrder);
  ui.Scrim(root);
  ui.Picture(root, "Spinner", "spinner").With<Spin>(1.0f);
  root.Add<UI::WaitingCanvas>().text = ui.Label(root, "text").At({0, -160});
}

void BuildOfflinePanel(SceneObject& canvas) {
  const Ui ui;
  // The watchdog sits on the outer group, which is not hidden; only the cover below it is. On the
  // cover itself it would be hidden along with the panel.
  auto watchdog = ui.Group(canvas, "PopupNoInternet").With<UI::PopupNoInternet>();
  auto cover = ui.Group(watchdog, "Panel").With<SortingLayer>(Theme::kOfflineOrder).With<TouchReceiver>().Hidden();
  auto panel = ui.Dialog(cover, {860, 620}).Named("Notice");
  ui.Icon(panel, "Icon", "offline").Size(190).Top(Theme::kPanelPadding).With<Pulse>();
  ui.Title(panel, "Title", "No Connection").Top(270);
  ui.Label(panel, "Label", "The game goes on as soon as you are back online.")
      .Size({720, 160})
      .Top(390)
      .Tint(Theme::kSoftText);
}

}  // namespace Halcyra::Content
