/*
 * Builds a hidden dialog that presents one item: a turning burst of rays behind bobbing pictures,
 * a title above, and a video button below. The parts that change are handed to PopupSuggest
 * through its fields.
 */
#include "content/play/SuggestPopup.h"

#include "content/kit/Bob.h"
#include "content/kit/Spin.h"
#include "content/kit/Ui.h"
#include "game/play/PopupSuggest.h"

namespace Halcyra::Content {

PopupSuggest& BuildSuggestPopup(SceneObject& canvas) {
  const Ui ui;
  auto root = ui.Group(canvas, "popupSuggest").Hidden();
  auto& popup = root.Add<PopupSuggest>();
  auto panel = ui.Dialog(root, {920, 1120}, Theme::kBannerHeight);

  auto stage = ui.Group(panel, "Stage").Centered(Vec2(0)).At({0, -20});
  ui.Picture(stage, "Rays", "rays").Size(800).Tint(WithAlpha(Theme::kGold, 0.55f)).Additive().With<Spin>();
  // The three frames share one centre and differ in size, and all of them start hidden. Until one
  // is shown, the stage holds nothing but the rays.
  popup.imgIconSmall = ui.Frame(stage, "imgIconSmall", 480).With<Bob>().Hidden();
  popup.imgIcon45 = ui.Frame(stage, "imgIcon45", 560).With<Bob>().Hidden();
  popup.imgIconGun = ui.Frame(stage, "imgIconGun", 580).With<Bob>().Hidden();

  popup.textTitle = ui.Title(panel, "textTitle").Size({780, 200}).Top(Theme::kPanelPadding + Theme::kGap);
  popup.btnVideo = ui.VideoButton(panel, "btnVideo", "Get It").Bottom(Theme::kPanelPadding);
  popup.btnClose = ui.CloseButton(panel, "btnClose");
  return popup;
}

}  // namespace Halcyra::Content
