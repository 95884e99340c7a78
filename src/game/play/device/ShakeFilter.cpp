/*
 * Keeps a running average of the accelerometer as the estimate of gravity, and reports a jolt when
 * a reading differs enough from it.
 */
#include "game/play/device/ShakeFilter.h"

#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"

namespace Halcyra {

void ShakeFilter::Seed() { lowPassValue = Platform::Current().phone.Acceleration(); }

bool ShakeFilter::Sample() {
  acceleration = Platform::Current().phone.Acceleration();
  lowPassValue += (acceleration - lowPassValue) * lowPassFilterFactor;
  const Vec3 deltaAcceleration = acceleration - lowPassValue;
  // Both sides are squares, which saves a root.
  return glm::dot(deltaAcceleration, deltaAcceleration) >= shakeDetectionThreshold;
}

}  // namespace Halcyra
