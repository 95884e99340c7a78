/*
 * Reads colours from HTML text and converts them to and from HSV, where hue is a fraction of a
 * turn cut into six sectors.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace Halcyra {
namespace {

constexpr float kHueSectors = 6;

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  constexpr size_t kOpaqueLength = 7;
  constexpr size_t kAlphaLength = 9;
  if ((text.size() != kOpaqueLength && text.size() != kAlphaLength) || text.front() != '#') return {};

  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so only a full match reaches the
  // end.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return {};
  // With eight digits the low byte is alpha: 0x11223380 shifts down to 0x112233, and b reads 0x80
  // as 128/255.
  return text.size() == kOpaqueLength ? Rgb(hex) : Rgb(hex >> 8, Rgb(hex).b);
}

Color FromHsv(Vec3 hsv) {
  const Vec3 sector = glm::mod(hsv.x * kHueSectors + Vec3(0, 4, 2), kHueSectors);
  const Vec3 pure = glm::clamp(glm::abs(sector - kHueSectors / 2) - 1.0f, 0.0f, 1.0f);
  return {hsv.z * glm::mix(Vec3(1), pure, hsv.y), 1};
}

Vec3 ToHsv(Color color) {
  const float value = glm::max(color.r, glm::max(color.g, color.b));
  const float chroma = value - glm::min(color.r, glm::min(color.g, color.b));
  // Greys have no hue, and leaving here also keeps black from dividing by zero below.
  if (chroma <= 0) return {0, 0, value};

  float sector = (color.r - color.g) / chroma + 4;
  if (value == color.g) sector = (color.b - color.r) / chroma + 2;
  if (value == color.r) sector = (color.g - color.b) / chroma;
  // Reds that lean to blue have a negative sector: -0.5 / 6 wraps to about 0.917.
  return {glm::fract(sector / kHueSectors), chroma / value, value};
}

}  // namespace Halcyra
