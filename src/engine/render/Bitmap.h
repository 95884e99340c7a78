#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Halcyra {

using Pixel = glm::u8vec4;
using Extent = glm::ivec2;

// RGBA pixels in memory, top row first.
struct Bitmap {
  struct Header {
    Extent size;
    bool isOpaque;
  };

  Extent size{0};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(Extent size, Pixel fill = Pixel(0))
      : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  // Of a PNG or JPEG file; nothing if the bytes are neither. The header costs no decoding.
  static std::optional<Header> ReadHeader(std::string_view file);
  static std::optional<Bitmap> Decode(std::string_view file);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  void Premultiply();
  // Half as wide and high, rounded up.
  Bitmap Halved() const;
  // Its edges repeated once on every side.
  Bitmap Bordered() const;
};

}  // namespace Halcyra
