#pragma once

#include "engine/core/Math.h"

namespace Halcyra {

// Tells a jolt of the phone from gravity, which is the part of the accelerometer's reading that changes slowly.
class ShakeFilter {
 public:
  // Takes the present reading for gravity.
  void Seed();
  void SetThreshold(float inG) { shakeDetectionThreshold = inG * inG; }

  // Reads the accelerometer, once a frame. True if the reading is at least the threshold away from gravity.
  bool Sample();
  Vec3 Acceleration() const { return acceleration; }

 private:
  static constexpr float kDefaultThreshold = 2;

  float accelerometerUpdateInterval = 1.0f / 60;
  float lowPassKernelWidthInSeconds = 1;
  // The share of each reading that is taken for gravity.
  float lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  float shakeDetectionThreshold = kDefaultThreshold * kDefaultThreshold;
  Vec3 lowPassValue{0};
  Vec3 acceleration{0};
};

}  // namespace Halcyra
