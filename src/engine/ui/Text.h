#pragma once

#include <string>
#include <vector>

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

 private:
  struct Setting {
    Vec2 room{0};
    float size = 0;
    float outlineWidth = 0;
    float pixelsPerUnit = 0;
    Align align = Align::Centre;

    bool operator==(const Setting&) const = default;
  };

  struct Letter {
    const Sprite* sprite;
    Rect area;  // From the rectangle's centre.
  };

  void Typeset(const Setting& setting) const;
  void DrawLetters(DrawList& list, const PaintState& state, const std::vector<Letter>& letters, Color ink) const;

  // Kept until the text or the setting changes.
  mutable std::string typesetText;
  mutable Setting typesetWith;
  mutable std::vector<Letter> outlines;
  mutable std::vector<Letter> faces;
};

}  // namespace Halcyra
