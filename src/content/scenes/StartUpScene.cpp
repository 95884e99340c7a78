/*
 * Builds the loading overlay and the ad objects of the start-up scene. The LoadingStartManager is
 * given two things to drive, the overlay's opacity and the progress bar; the rest is decoration.
 */
#include "content/scenes/StartUpScene.h"

#include "content/ads/AdObjects.h"
#include "content/kit/Bob.h"
#include "content/kit/Spin.h"
#include "content/kit/Ui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OpacityGroup.h"
#include "game/core/LoadingStartManager.h"

namespace Halcyra::Content {
namespace {

constexpr Vec2 kLogoPosition{0, 240};
constexpr float kRaysSize = 1300;
constexpr float kBarY = -400;

}  // namespace

void BuildStartUpScene(SceneObject& scene) {
  const Ui ui;
  SceneObject& root = scene.AddChild("LoadingStartManager");
  Canvas::AddTo(root, Theme::kLoadingOrder);
  auto& loader = root.Add<LoadingStartManager>();

  auto overlay = ui.Screen(root, "group");
  // The opacity group is on the overlay itself, so that the rays, logo, label and bar fade as one.
  loader.group = overlay.Add<OpacityGroup>();
  // The rays share the logo's centre and are added before it, so that they turn behind it.
  ui.Picture(overlay, "Rays", "rays")
      .Size(kRaysSize)
      .At(kLogoPosition)
      .Tint(WithAlpha(Theme::kViolet, 0.5f))
      .Additive()
      .With<Spin>();
  ui.Picture(overlay, "Logo", "logo").At(kLogoPosition).With<Bob>();
  ui.Label(overlay, "Label", "Loading...").At({0, kBarY + 84}).Tint(Theme::kSoftText);
  loader.imgLoading = ui.Bar(overlay, "imgLoading").At({0, kBarY});
  // The bar starts empty and is filled through the loader's handle.
  loader.imgLoading->fillAmount = 0;

  BuildAdObjects(scene);
}

}  // namespace Halcyra::Content
