#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/ext/vector_int3_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AssetId.h"

namespace Halcyra {

// Triangles that move together, in parts of one material each. Every vertex names its part, so one call draws them all.
struct Mesh {
  static constexpr size_t kMaxParts = 16;

  struct Vertex {
    Vec3 position;
    glm::i8vec3 normal;
    uint8_t part;
    glm::u8vec4 color;  // Linear. Multiplies the material's.
  };

  struct Part {
    size_t material = 0;  // Among the model's.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vec3 min{0};
    Vec3 max{0};
  };

  std::vector<Vertex> vertices;
  // Parts that are drawn alike lie side by side here. Fronts run anticlockwise.
  std::vector<uint32_t> indices;
  std::vector<Part> parts;
  AssetId id = NewAssetId();
};

// The upright box around a part, in world space.
inline Rect BoundsOf(const Mesh::Part& part, const Mat4& toWorld) {
  const Vec2 centre = toWorld * Vec4((part.min + part.max) / 2.0f, 1);
  const Vec3 half = (part.max - part.min) / 2.0f;
  const Vec2 reach = glm::abs(toWorld[0]) * half.x + glm::abs(toWorld[1]) * half.y + glm::abs(toWorld[2]) * half.z;
  return {centre - reach, centre + reach};
}

}  // namespace Halcyra
