/*
 * Raises ShakeInput for a jolt that the filter reports, once enough time has passed since the last
 * one raised.
 */
#include "game/play/device/ShakeDetecter.h"

#include "engine/scene/Clock.h"

namespace Halcyra {

void ShakeDetecter::SetShakeInputThreshold(float inputThreshold, float shakeThresold) {
  shakeInputThreshold = inputThreshold;
  filter.SetThreshold(shakeThresold);
}

void ShakeDetecter::OnFrame() {
  if (!useShakeDetecter) return;
  shakeInputTimer += FrameTime();
  // Sample comes first, so that the filter still runs during the gap.
  if (!filter.Sample() || shakeInputTimer + kTimeTolerance < shakeInputThreshold) return;
  ShakeInput.Raise();
  shakeInputTimer = 0;
}

}  // namespace Halcyra
