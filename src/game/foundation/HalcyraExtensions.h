// Small operations on vectors and lists. Angles are degrees, in the horizontal plane.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Halcyra::HalcyraExtensions {

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
};

Vec3 RandomPoint(const Bounds& bounds);
// Whether the first finger, or the mouse, lies on something that takes touches.
bool IsPointerOverUIObject();

Vec3 GetVectorFromAngle(float angle);
// In [0, 360).
float GetAngleFromVector(Vec3 dir);

// A copy with the given components replaced.
Vec3 Set(Vec3 vector3, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {});
Vec2 Set(Vec2 vector2, std::optional<float> x = {}, std::optional<float> y = {});
inline Vec3 Move(Vec3 vector3, Vec3 direction) { return vector3 + direction; }
inline Vec2 ToVectorXZ(Vec3 vector3) { return {vector3.x, vector3.z}; }
inline Vec3 ToVectorXZ(Vec2 vector2) { return {vector2.x, 0, vector2.y}; }
bool Approximately(Quat quatA, Quat value, float acceptableRange = 0.0004f);

// An empty deck throws.
template <typename Deck>
auto GetRandom(const Deck& deck) {
  return GameRandom().Pick(deck);
}

// Without `retainOrder` the last element fills the gap. An empty deck throws.
template <typename T>
T GetRandomAndRemove(std::vector<T>& deck, bool retainOrder = false) {
  const auto place = deck.begin() + static_cast<std::ptrdiff_t>(GameRandom().Index(deck.size()));
  T picked = std::move(*place);
  if (retainOrder) {
    deck.erase(place);
  } else {
    std::swap(*place, deck.back());
    deck.pop_back();
  }
  return picked;
}

// Swaps each element with any other, which makes some orders likelier than others.
// Kept on purpose: evening it out would change every seeded run.
template <typename Deck>
void Shuffle(Deck& deck) {
  for (auto& element : deck) std::swap(element, GameRandom().Pick(deck));
}

}  // namespace Halcyra::HalcyraExtensions
