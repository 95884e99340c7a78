// A uniform draw from the game's randomness between two numbers, both ends possible. Blending the two ends, as
// `Random::Float` does, can miss both of them by a rounding step; this gives each end exactly when it is drawn, and
// so `min` itself when the two are equal.
#pragma once

#include "engine/core/Random.h"

namespace Halcyra {

inline float RandomBetween(float min, float max) {
  constexpr float kHalf = 0.5f;
  const float share = GameRandom().Float(0, 1);  // Exact: a blend of 0 and 1 is the share itself.
  const float span = max - min;
  // Each half counts from its own end, and 1 - share is exact where it is used.
  return share <= kHalf ? min + span * share : max - span * (1 - share);
}

}  // namespace Halcyra
