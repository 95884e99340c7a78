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

  // `deltaPosition` is the finger's movement in this frame, as a fraction of the screen's width.
  Step Follow(Vec2 deltaPosition, float frameTime);
  Step Coast(float frameTime);

 private:
  Vec2 speed{0};
};

}  // namespace Halcyra
