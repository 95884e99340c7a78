#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"

struct stbtt_fontinfo;

namespace Halcyra {

// The measures of a typeface, in ems, and its letters as white sprites.
class Font {
 public:
  struct Glyph {
    Sprite sprite;   // Without size for a space.
    Vec2 corner{0};  // From the pen on the baseline to the sprite's bottom left, in its pixels.
  };

  // Null if the bytes are no font.
  static std::unique_ptr<Font> Load(std::string file);
  ~Font();

  float CapHeight() const { return capHeight; }
  // How far the pen moves from one letter to the next, which is 0 at the end of a line.
  float Advance(char32_t letter, char32_t next);
  // Thickened all round by `outlinePixels`.
  const Glyph& GetGlyph(char32_t letter, int emPixels, float outlinePixels);

 private:
  Font();

  Glyph MakeGlyph(char32_t letter, int emPixels, float outlinePixels) const;

  std::string file;
  std::unique_ptr<stbtt_fontinfo> info;
  float emsPerUnit = 0;
  float capHeight = 0;
  std::map<std::pair<char32_t, char32_t>, float> advances;
  std::map<std::tuple<char32_t, int, float>, Glyph> glyphs;
};

}  // namespace Halcyra
