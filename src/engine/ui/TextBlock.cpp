/*
 * Decodes a text and finds a size at which it fits its room. Set tries ever smaller sizes; for
 * each, Break splits the text at newlines, BreakParagraph wraps the pieces at spaces, and
 * SizeInEms measures the result. Letters are measured in ems, so only the room is converted for
 * each size. The lines are views into `letters`, so they hold only until the next Set.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/render/Font.h"

namespace Halcyra {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 6;

void DecodeUtf8(std::string_view text, std::u32string& letters) {
  constexpr int kBitsPerContinuation = 6;
  letters.clear();
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    // The leading one bits tell the kind of byte: none for ASCII, one for a continuation, more for
    // the start of a sequence. The bytes C3 A9 give 3 and then 3 << 6 | 0x29, which is 0xE9.
    const int marks = std::countl_one(byte);
    const char32_t bits = byte & (0x7F >> marks);
    if (marks == 1 && !letters.empty()) {
      letters.back() = letters.back() << kBitsPerContinuation | bits;
    } else {
      letters.push_back(bits);
    }
  }
}

size_t EndOf(std::u32string_view text, char32_t separator, size_t from) {
  return std::min(text.find(separator, from), text.size());
}

}  // namespace

void TextBlock::Set(Font& typeface, std::string_view utf8, float wishedSize, float spacing, Vec2 room) {
  font = &typeface;
  tracking = spacing;
  DecodeUtf8(utf8, letters);
  for (size = wishedSize;; size *= kShrinkStep) {
    Break(room.x / size);
    const Vec2 needed = SizeInEms() * size;
    // The smallest size is accepted even if the text does not fit, which ends the loop. Returning
    // before the next shrink keeps `size` in step with `lines`.
    if ((needed.x <= room.x && needed.y <= room.y) || size <= kSmallestSize) return;
  }
}

float TextBlock::Advance(std::u32string_view line, size_t index) const {
  // The last letter gets neither a neighbour nor tracking, so a line's width has no gap at its
  // end.
  return index + 1 < line.size() ? font->Advance(line[index], line[index + 1]) + tracking
                                 : font->Advance(line[index], 0);
}

void TextBlock::Break(float width) {
  lines.clear();
  const std::u32string_view text = letters;
  // With `<=`, an empty text or one that ends in a newline still gets an empty last line.
  // SizeInEms relies on there being at least one line when it subtracts 1.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = EndOf(text, '\n', start);
    BreakParagraph(text.substr(start, end - start), width);
    start = end + 1;
  }
}

// A word is never split: one that is too long makes the text shrink.
void TextBlock::BreakParagraph(std::u32string_view paragraph, float width) {
  for (;;) {
    Line line = Measure(paragraph.substr(0, EndOf(paragraph, ' ', 0)));
    while (line.letters.size() < paragraph.size()) {
      // The whole stretch is measured anew, because the letter that was last now has a neighbour.
      const Line longer = Measure(paragraph.substr(0, EndOf(paragraph, ' ', line.letters.size() + 1)));
      if (longer.width > width) break;
      line = longer;
    }
    lines.push_back(line);
    // Spaces at a wrap are dropped, and a rest of nothing but spaces starts no new line.
    const size_t next = paragraph.find_first_not_of(' ', line.letters.size());
    if (next == std::u32string_view::npos) return;
    paragraph.remove_prefix(next);
  }
}

TextBlock::Line TextBlock::Measure(std::u32string_view line) const {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) width += Advance(line, i);
  return {line, width};
}

Vec2 TextBlock::SizeInEms() const {
  Vec2 extent{0, 1 + static_cast<float>(lines.size() - 1) * kLinePitch};
  for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
  return extent;
}

}  // namespace Halcyra
