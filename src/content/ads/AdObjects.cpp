/*
 * Assembles the objects behind the ads, in two groups. The service objects carry bare components
 * and go into the start-up scene, with GameService also offered as a resource template. The ad
 * break notice and the consent popup are hidden groups under a canvas, each with a dialog panel
 * inside. Their builders return the component on the root, which is how the caller gets to show
 * them later.
 */
#include "content/ads/AdObjects.h"

#include "content/kit/Pulse.h"
#include "content/kit/Ui.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdNotiBreak.h"
#include "game/ads/AdmobMediationController.h"
#include "game/ads/GameService.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/PopupGDPR.h"

namespace Halcyra::Content {

void RegisterAdResources() {
  // Key and template name are the same string, taken from the component.
  const std::string path(GameService::kAttribute.Name);
  Scenes::Current().AddResource(path, {path, [](SceneObject& root) { root.Add<GameService>(); }});
}

void BuildAdObjects(SceneObject& scene) {
  SceneObject& facade = scene.AddChild("AdManager");
  facade.Add<AdManager>();
  // A child of the facade, whereas the two objects below stand directly in the scene.
  facade.AddChild("MaxMediationController").Add<MaxMediationController>();
  scene.AddChild("AdmobMediationController").Add<AdmobMediationController>();
  scene.AddChild("GameService").Add<GameService>();
}

AdNotiBreak& BuildAdBreakNotice(SceneObject& canvas) {
  const Ui ui;
  auto root = ui.Group(canvas, "PopupAdNotiBreak").With<SortingLayer>(Theme::kAdBreakOrder).With<TouchReceiver>();
  auto panel = ui.Dialog(root.Hidden(), {760, 520});
  // Stacked downwards in a panel 520 high: the icon ends at 64 + 170 = 234, the title runs from
  // 250 to 360, and the label from 366 to 442.
  ui.Icon(panel, "Icon", "video").Size(170).Top(64).With<Pulse>();
  ui.Title(panel, "Title", "Ad Break").Size({640, 110}).Top(250);
  ui.Label(panel, "Label", "Back in a moment").Size({640, 76}).Top(366).Tint(Theme::kSoftText);
  return root.Add<AdNotiBreak>();
}

PopupGDPR& BuildConsentPopup(SceneObject& canvas) {
  const Ui ui;
  auto root = ui.Group(canvas, "PopupGDPR").Hidden();
  // Added before the buttons, whose handlers keep its address. It sits on the root above them, so
  // it should not be removed while they can still be clicked.
  auto& popup = root.Add<PopupGDPR>();
  auto panel = ui.Dialog(root, {960, 720}, Theme::kBannerHeight);
  ui.Title(panel, "Title", "Your Privacy").Top(70);
  ui.Label(panel, "Label", "May we use data about how you play to choose the ads that you see?")
      .Size({800, 260})
      .Top(200)
      .Tint(Theme::kSoftText);
  // Sizes and places a button, then hands back its click event, so that each answer is laid out
  // and connected in one statement.
  const auto answer = [](ButtonWidget button, float x) -> Event<>& {
    return button.Size({400, Theme::kButtonSize.y}).Bottom(Theme::kPanelPadding, x)->clicked;
  };
  // The offsets are 430 apart and the buttons 400 wide, which leaves a gap of 30 between them.
  answer(ui.SecondaryButton(panel, "btnNoAgree", "Disagree"), -215).Add(&popup, &PopupGDPR::OnClikNoAgree);
  answer(ui.PrimaryButton(panel, "btnAgree", "Agree"), 215).Add(&popup, &PopupGDPR::OnClickAgree);
  return popup;
}

}  // namespace Halcyra::Content
