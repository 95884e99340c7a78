/*
 * Turns PNG and JPEG bytes into RGBA pixels and derives further pictures from them. Both readers
 * first ask IsWholePicture and answer nothing if it or the decoder refuses. Premultiply changes
 * the picture in place, while Halved and Bordered leave it alone and return a new one.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Integrity.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
// stb_image refuses a picture that is wider or higher than this.
#define STBI_MAX_DIMENSIONS 8192
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

namespace Halcyra {
namespace {

using WidePixel = glm::uvec4;

constexpr unsigned kFull = 255;

const stbi_uc* BytesOf(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

std::optional<Bitmap::Header> Bitmap::ReadHeader(std::string_view file) {
  if (!IsWholePicture(file)) return {};
  Extent size;
  int channels = 0;
  if (!stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.x, &size.y, &channels)) return {};
  // Judged by the file's channels alone: a picture with an alpha channel counts as not opaque even
  // if every pixel is solid.
  return Header{size, channels == STBI_grey || channels == STBI_rgb};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  if (!IsWholePicture(file)) return {};
  Extent size;
  // The pointer frees stb_image's buffer on every way out, even if allocating the bitmap throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr, STBI_rgb_alpha),
      stbi_image_free);
  if (!decoded) return {};
  Bitmap bitmap(size);
  std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
  return bitmap;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives 25727 / 255,
    // which is 100.
    if (pixel.a != kFull) pixel = Pixel((glm::uvec3(pixel) * unsigned{pixel.a} + kFull / 2) / kFull, pixel.a);
  }
}

Bitmap Bitmap::Halved() const {
  // An odd edge is kept by reading it twice: a width of 5 becomes 3, and the last column averages
  // column 4 with itself.
  Bitmap half((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, size.y - 1));
    for (int x = 0; x < half.size.x; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, size.x - 1);
      const WidePixel sum =
          WidePixel(upper[left]) + WidePixel(upper[right]) + WidePixel(lower[left]) + WidePixel(lower[right]);
      // Four bytes may add up to 1020, hence the wide pixels. Adding 2 rounds to the nearest, so a
      // sum of 3 gives 1.
      half.At(x, y) = (sum + 2u) / 4u;
    }
  }
  return half;
}

Bitmap Bitmap::Bordered() const {
  Bitmap bordered(size + 2);
  for (int y = 0; y < bordered.size.y; ++y) {
    // Clamping makes the first two rows copies of row 0, and the last two copies of the bottom
    // row.
    const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
    bordered.At(0, y) = row[0];
    std::copy_n(row, size.x, &bordered.At(1, y));
    bordered.At(size.x + 1, y) = row[size.x - 1];
  }
  return bordered;
}

}  // namespace Halcyra
