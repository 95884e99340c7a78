#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Halcyra {

// The speeds at which rotate mode turns an item: they follow a moving finger and die away after it.
class TurnInertia {
 public:
  // Degrees a second about the vertical (x) and the horizontal (y) axis. An axis that is too slow does not turn.
  struct Step {
    std::optional<float> x;
    std::optional<float> y;
  };

  // Degrees a second for a finger that crosses the whole screen in one frame.
  float sensitive = 10000;
  // The rates, per second, at which the speed follows the finger and dies away.
  float acceleration = 100;
  float inertias = 50;
  // The least movement in one frame that turns anything, as a fraction of the screen's width.
  float threshold = 0.002f;

  // `deltaPosition` is the finger's movement in this frame, as a fraction of the screen's width.
  Step Follow(Vec2 deltaPosition, float frameTime);
  Step Coast(float frameTime);

 private:
  float xRotate = 0;
  float yRotate = 0;
};

}  // namespace Halcyra
