// Seeded randomness that gives the same numbers on every host. The game's rules draw from `GameRandom()`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace Halcyra {

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  uint32_t Bits();
  // From `min` up to, but without, `end`. An empty range throws.
  int Int(int min, int end);
  size_t Index(size_t count);
  // Both ends are possible.
  float Float(float min, float max);
  Vec3 InBox(Vec3 min, Vec3 max) { return {Float(min.x, max.x), Float(min.y, max.y), Float(min.z, max.z)}; }
  Vec2 InUnitCircle();

  // An empty list throws.
  template <typename List>
  auto& Pick(List& list) {
    return list[Index(list.size())];
  }

 private:
  uint64_t state;
};

// Seeded by the host. Effects keep a generator of their own, so that tuning them changes no game.
Random& GameRandom();

}  // namespace Halcyra
