// Red, green, blue (sRGB) and straight alpha, nominally from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Halcyra {

using Color = Vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Rgb(0xFFDF7F)
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  constexpr float kFull = 255;
  return {static_cast<float>(hex >> 16 & 0xFF) / kFull, static_cast<float>(hex >> 8 & 0xFF) / kFull,
          static_cast<float>(hex & 0xFF) / kFull, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHtmlColor(std::string_view text);

// Hue, saturation and value each run from 0 to 1. The result is opaque.
Color FromHsv(Vec3 hsv);
Vec3 ToHsv(Color color);

}  // namespace Halcyra
