#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Halcyra {

// Draws text in the game's font, centred vertically. It breaks at "\n", wraps at the rectangle's width, and
// shrinks rather than leave the rectangle.
class Text final : public Graphic {
 public:
  enum class Align { Left, Centre, Right };

  std::string text;
  float size = 48;  // The em, in canvas units.
  Align align = Align::Centre;
  Color outlineColor = kBlack;
  float outlineWidth = 0;  // In canvas units.

  void Draw(DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
