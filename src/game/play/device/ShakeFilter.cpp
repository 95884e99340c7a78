#include "game/play/device/ShakeFilter.h"

#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"

namespace Halcyra {
namespace {

constexpr float kAccelerometerUpdateInterval = 1.0f / 60;
constexpr float kLowPassKernelWidthInSeconds = 1;
constexpr float kLowPassFilterFactor = kAccelerometerUpdateInterval / kLowPassKernelWidthInSeconds;

}  // namespace

void ShakeFilter::Seed() { lowPassValue = Platform::Current().phone.Acceleration(); }

bool ShakeFilter::Sample() {
  acceleration = Platform::Current().phone.Acceleration();
  lowPassValue += (acceleration - lowPassValue) * kLowPassFilterFactor;
  const Vec3 deltaAcceleration = acceleration - lowPassValue;
  return glm::dot(deltaAcceleration, deltaAcceleration) >= shakeDetectionThreshold;
}

}  // namespace Halcyra
