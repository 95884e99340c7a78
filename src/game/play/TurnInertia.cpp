#include "game/play/TurnInertia.h"

#include <cmath>

namespace Halcyra {
namespace {

// Degrees a second for a finger that crosses the whole screen in one frame.
constexpr float kSensitive = 10000;
// The rates, per second, at which the speed follows the finger and dies away.
constexpr float kAcceleration = 100;
constexpr float kInertias = 50;
// The least movement in one frame that turns anything, as a fraction of the screen's width.
constexpr float kThreshold = 0.002f;
constexpr float kSlowestSpeed = kThreshold * kSensitive;

// The speeds of the axes whose measure reaches `least`.
TurnInertia::Step AxesAtLeast(Vec2 speed, Vec2 measure, float least) {
  TurnInertia::Step step;
  if (std::abs(measure.x) >= least) step.x = speed.x;
  if (std::abs(measure.y) >= least) step.y = speed.y;
  return step;
}

}  // namespace

TurnInertia::Step TurnInertia::Follow(Vec2 deltaPosition, float frameTime) {
  const Vec2 input = glm::clamp(deltaPosition, -1.0f, 1.0f);
  speed = glm::mix(speed, Vec2(-input.x, input.y) * kSensitive, Clamp01(frameTime * kAcceleration));
  return AxesAtLeast(speed, input, kThreshold);
}

TurnInertia::Step TurnInertia::Coast(float frameTime) {
  if (std::abs(speed.x) < kSlowestSpeed && std::abs(speed.y) < kSlowestSpeed) return {};
  speed *= 1 - Clamp01(frameTime * kInertias);
  return AxesAtLeast(speed, speed, kSlowestSpeed);
}

}  // namespace Halcyra
