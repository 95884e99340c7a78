/*
 * Follow draws the two turning speeds towards the finger's movement and Coast makes them die away;
 * both work on the same stored speeds, so coasting goes on from where the finger left them.
 */
#include "game/play/TurnInertia.h"

#include <algorithm>
#include <cmath>

namespace Halcyra {
namespace {

// The speed, if its measure reaches `least` in either direction.
std::optional<float> IfAtLeast(float speed, float measure, float least) {
  return std::abs(measure) >= least ? std::optional(speed) : std::nullopt;
}

}  // namespace

TurnInertia::Step TurnInertia::Follow(Vec2 deltaPosition, float frameTime) {
  const float xInput = std::clamp(deltaPosition.x, -1.0f, 1.0f);
  const float yInput = std::clamp(deltaPosition.y, -1.0f, 1.0f);
  // At the default rate of 100, a frame of 1/200 s closes half the gap, and one of 1/100 s or
  // longer closes it all.
  const float share = Clamp01(frameTime * acceleration);
  xRotate = glm::mix(xRotate, -xInput * sensitive, share);
  yRotate = glm::mix(yRotate, yInput * sensitive, share);
  return {IfAtLeast(xRotate, xInput, threshold), IfAtLeast(yRotate, yInput, threshold)};
}

TurnInertia::Step TurnInertia::Coast(float frameTime) {
  // By default 0.002 * 10000 = 20 degrees a second, the speed that the least counted movement
  // leads to.
  const float slowest = threshold * sensitive;
  if (std::abs(xRotate) < slowest && std::abs(yRotate) < slowest) return {};
  // The clamp keeps a long frame from reversing the turn: at the default 50, a frame of 1/50 s or
  // more leaves 0.
  const float kept = 1 - Clamp01(frameTime * inertias);
  xRotate *= kept;
  yRotate *= kept;
  return {IfAtLeast(xRotate, xRotate, slowest), IfAtLeast(yRotate, yRotate, slowest)};
}

}  // namespace Halcyra
