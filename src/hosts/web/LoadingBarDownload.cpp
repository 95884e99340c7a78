#include "hosts/web/LoadingBarDownload.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "hosts/web/WebAssets.h"

namespace Halcyra {
namespace {

// The stretch of the bar that the download may fill. The start-up's first fill ends there, to wait for the pack.
constexpr float kDownloadStretch = 0.8f;

}  // namespace

void LoadingBarDownload::OnWake() { bar = &Owner().Get<Image>(); }

// Before routines and tweens, which read the bar's fill to start from it. It expects the bar to show what the last
// frame held it back to; if something else has set it since, that stands.
void LoadingBarDownload::OnFrame() {
  if (isHeldBack && bar->fillAmount == heldFill) bar->fillAmount = ownFill;
  isHeldBack = false;
}

// After the tweens, just before drawing.
void LoadingBarDownload::OnLateFrame() {
  const auto share = assets.ArrivedShare();
  if (assets.HasArrived() || !share) return;
  ownFill = bar->fillAmount;
  heldFill = bar->fillAmount = std::min(ownFill, kDownloadStretch * *share);
  isHeldBack = true;
}

}  // namespace Halcyra
