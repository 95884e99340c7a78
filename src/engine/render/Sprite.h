#pragma once

#include "engine/core/Math.h"

namespace Halcyra {

// A picture that an Image or a particle shows. Assets owns it for the whole run.
struct Sprite {
  Vec2 size{0};   // In canvas units: one for each pixel of its file.
  Insets border;  // The edges that nine-slicing does not stretch.
};

}  // namespace Halcyra
