/*
 * Turns a font file's bytes into measures in ems and white letter sprites, with stb_truetype doing
 * the parsing and rasterising. Load checks the bytes before they are parsed and returns either a
 * ready font or null. Advance and GetGlyph work out an answer the first time a key is asked for
 * and then serve it from their maps. A glyph's size and corner are settled at once, but its pixels
 * are drawn only when loadPixels is called.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Halcyra {
namespace {

constexpr float kFull = 255;

// How much of each pixel a letter covers, top row first.
struct Coverage {
  Extent size;
  std::vector<uint8_t> values = std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y);

  uint8_t& At(int x, int y) { return values[static_cast<size_t>(y) * size.x + x]; }
  uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * size.x + x]; }

  // Reads four neighbours without a bounds check, so the pixel must lie at least one in from the
  // border, as Thickened's margin ensures.
  bool IsOnEdge(int x, int y) const {
    return At(x, y) > 0 && std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) < kFull / 2;
  }
};

// The disc fades out over its last pixel: with radius 3, a pixel 2 to the side gets 255, the one
// at (2, 1) gets 194 and one 3 away gets 0. The maximum lets discs overlap in any order.
void StampDisc(Coverage& coverage, Extent centre, float radius, int reach) {
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      uint8_t& value = coverage.At(centre.x + x, centre.y + y);
      if (value == kFull) continue;
      value = std::max(value, static_cast<uint8_t>(Clamp01(radius - glm::length(Vec2(x, y))) * kFull));
    }
  }
}

// A pixel's coverage tells how far into it the letter reaches, which keeps the outline as smooth as the letter.
Coverage Thickened(const Coverage& letter, float radius, int margin) {
  Coverage thick = letter;
  for (int y = margin; y < letter.size.y - margin; ++y) {
    for (int x = margin; x < letter.size.x - margin; ++x) {
      // Edges are sought in the untouched letter, since stamped discs would otherwise count as
      // edges too. The radius is at most the outline plus 1, which the margin covers, so no disc
      // leaves the picture.
      if (letter.IsOnEdge(x, y)) StampDisc(thick, {x, y}, radius + static_cast<float>(letter.At(x, y)) / kFull, margin);
    }
  }
  return thick;
}

Bitmap InWhite(const Coverage& coverage) {
  Bitmap bitmap(coverage.size);
  std::transform(coverage.values.begin(), coverage.values.end(), bitmap.pixels.begin(),
                 [](uint8_t value) { return Pixel(value); });
  return bitmap;
}

// The library trusts the table of contents, so a file that was cut short must not reach it.
bool HoldsItsTables(const std::string& file) {
  constexpr size_t kCountAt = 4, kFirstTableAt = 12, kTableSize = 16, kOffsetAt = 8, kLengthAt = 12;
  auto* bytes = reinterpret_cast<stbtt_uint8*>(const_cast<char*>(file.data()));
  if (file.size() < kFirstTableAt || stbtt_GetFontOffsetForIndex(bytes, 0) != 0) return false;
  const size_t end = kFirstTableAt + ttUSHORT(bytes + kCountAt) * kTableSize;
  for (size_t table = kFirstTableAt; table < end; table += kTableSize) {
    if (end > file.size()) return false;
    // Added in 64 bits, because the sum of two 32-bit values could wrap round and look small.
    if (uint64_t{ttULONG(bytes + table + kOffsetAt)} + ttULONG(bytes + table + kLengthAt) > file.size()) return false;
  }
  return true;
}

// A font's words are made to add up to one number.
bool HasRightChecksum(const std::string& file) {
  constexpr uint32_t kRightSum = 0xB1B0AFBA;
  uint32_t sum = 0;
  // Sums big-endian words: the shifts run 24, 16, 8, 0, and an incomplete last word counts as if
  // padded with zeros.
  for (size_t i = 0; i < file.size(); ++i) sum += uint32_t{static_cast<uint8_t>(file[i])} << (24 - i % 4 * 8);
  return sum == kRightSum;
}

}  // namespace

Font::Font() : info(std::make_unique<stbtt_fontinfo>()) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string file) {
  if (!HasRightChecksum(file) || !HoldsItsTables(file)) return nullptr;
  std::unique_ptr<Font> font(new Font);
  // The library keeps a pointer to these bytes, so they must reach their final place before
  // stbtt_InitFont and stay unchanged afterwards.
  font->file = std::move(file);
  if (!stbtt_InitFont(font->info.get(), reinterpret_cast<const uint8_t*>(font->file.data()), 0)) return nullptr;

  int top = 0;
  stbtt_GetCodepointBox(font->info.get(), 'H', nullptr, nullptr, nullptr, &top);
  font->emsPerUnit = stbtt_ScaleForMappingEmToPixels(font->info.get(), 1);
  font->capHeight = static_cast<float>(top) * font->emsPerUnit;
  return font;
}

float Font::Advance(char32_t letter, char32_t next) {
  const auto [entry, isNew] = advances.try_emplace({letter, next});
  if (isNew) {
    int units = 0;
    stbtt_GetCodepointHMetrics(info.get(), static_cast<int>(letter), &units, nullptr);
    if (next) units += stbtt_GetCodepointKernAdvance(info.get(), static_cast<int>(letter), static_cast<int>(next));
    entry->second = static_cast<float>(units) * emsPerUnit;
  }
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t letter, int emPixels, float outlinePixels) {
  const auto [entry, isNew] = glyphs.try_emplace({letter, emPixels, outlinePixels});
  if (isNew) entry->second = MakeGlyph(letter, emPixels, outlinePixels);
  return entry->second;
}

Font::Glyph Font::MakeGlyph(char32_t letter, int emPixels, float outlinePixels) const {
  const int index = stbtt_FindGlyphIndex(info.get(), static_cast<int>(letter));
  const float scale = emsPerUnit * static_cast<float>(emPixels);
  Extent topLeft;  // y runs down.
  Extent bottomRight;
  stbtt_GetGlyphBitmapBox(info.get(), index, scale, scale, &topLeft.x, &topLeft.y, &bottomRight.x, &bottomRight.y);
  const Extent ink = bottomRight - topLeft;
  if (ink.x <= 0 || ink.y <= 0) return {};

  const int margin = static_cast<int>(std::ceil(outlinePixels)) + 1;
  const Extent size = ink + 2 * margin;
  // The lambda captures this, so the pixels can be loaded only while the font lives.
  const auto loadPixels = [this, index, scale, ink, size, margin, outlinePixels] {
    Coverage coverage{size};
    stbtt_MakeGlyphBitmap(info.get(), &coverage.At(margin, margin), ink.x, ink.y, size.x, scale, scale, index);
    return InWhite(outlinePixels > 0 ? Thickened(coverage, outlinePixels, margin) : coverage);
  };
  // The box's y runs down and the corner's runs up: ink reaching 5 below the baseline, with a
  // margin of 2, gives y = -7.
  return {{.size = size, .loadPixels = loadPixels}, Extent(topLeft.x, -bottomRight.y) - margin};
}

}  // namespace Halcyra
