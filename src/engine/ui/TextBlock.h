#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Halcyra {

class Font;

// A text broken into lines, at the largest size up to the wished one at which they fit their room.
class TextBlock {
 public:
  static constexpr float kLinePitch = 1.15f;

  struct Line {
    std::u32string_view letters;
    float width = 0;  // In ems.
  };

  // `spacing` is added between the letters, in ems. A block that is set again reuses its memory.
  void Set(Font& typeface, std::string_view utf8, float wishedSize, float spacing, Vec2 room);

  float Size() const { return size; }
  const std::vector<Line>& Lines() const { return lines; }
  // From one of a line's letters to the next, in ems.
  float Advance(std::u32string_view line, size_t index) const;

 private:
  void Break(float width);
  void BreakParagraph(std::u32string_view paragraph, float width);
  Line Measure(std::u32string_view line) const;
  Vec2 SizeInEms() const;

  Font* font = nullptr;
  std::u32string letters;
  float size = 0;
  float tracking = 0;
  std::vector<Line> lines;
};

}  // namespace Halcyra
