#pragma once

#include "engine/core/Math.h"

namespace Halcyra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in this frame. Pixels, from the bottom left corner of the screen, y up. A mouse is one finger.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 movement{0};
};

}  // namespace Halcyra
