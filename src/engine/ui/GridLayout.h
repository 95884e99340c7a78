#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra {

// Lays its children out in centred rows from the top, and makes its own object as high as they need.
class GridLayout final : public Component {
 public:
  int columns = 1;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  float padding = 0;  // Above the first row and below the last.

 protected:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

 private:
  void Arrange();
};

}  // namespace Halcyra
