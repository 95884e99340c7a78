// The studio and a picture's lamps, in the form that the shaders read.
#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"

namespace Halcyra::Gl {

// Lamps beyond the first two of a kind are left out.
struct Lighting {
  static constexpr size_t kDiscs = 8;
  static constexpr size_t kPoints = 2;

  std::array<Vec4, kDiscs> discWay;
  std::array<Vec3, kDiscs> discLight{};
  std::array<Vec4, kPoints> pointPlace{};
  std::array<Vec3, kPoints> pointLight{};

  explicit Lighting(std::span<const DrawList::Lamp> lamps);
};

}  // namespace Halcyra::Gl
