/*
 * Draws numbers from a 64-bit state that each call of Bits moves on by one step. The other draws
 * are built on Bits, so the same seed gives the same results only if the calls come in the same
 * order.
 */
#include "engine/core/Random.h"

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"

namespace Halcyra {
namespace {

// Seeded at the first call of GameRandom in a run, not at launch.
struct GameDice {
  Random random{Platform::Current().clocks.RandomSeed()};
};

}  // namespace

// SplitMix64: every seed is a good one, neighbouring seeds included.
uint32_t Random::Bits() {
  state += 0x9E3779B97F4A7C15;
  uint64_t mixed = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Random::Int(int min, int end) {
  Require(min < end, "a random number was drawn from an empty range");
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  // Scales 32 random bits to the span and keeps the upper half. With a span of 6, bits of
  // 0x80000000 give 3. The span is below 2^32, so the product cannot overflow.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

size_t Random::Index(size_t count) { return static_cast<size_t>(Int(0, static_cast<int>(count))); }

float Random::Float(float min, float max) {
  constexpr uint32_t kSteps = (1 << 24) - 1;  // As many as a float holds exactly.
  return glm::mix(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

Vec2 Random::InUnitCircle() {
  // Points in the corners of the square are thrown away, which keeps the density even. The number
  // of draws therefore varies.
  while (true) {
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Random& GameRandom() { return RunLocal<GameDice>().random; }

}  // namespace Halcyra
