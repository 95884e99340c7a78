/*
 * Helpers for vectors, angles and rotations, with a random point in a box and a test for a touch
 * on the interface. The angle functions take x as the cosine and z as the sine, so 0 degrees
 * points along +x and 90 along +z.
 */
#include "game/foundation/HalcyraExtensions.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/input/Input.h"
#include "game/foundation/RandomBetween.h"

namespace Halcyra::HalcyraExtensions {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kFullTurn = 360;

}  // namespace

Vec3 RandomPoint(const Bounds& bounds) {
  Vec3 point{0};
  for (int axis = 0; axis < Vec3::length(); ++axis) point[axis] = RandomBetween(bounds.min[axis], bounds.max[axis]);
  return point;
}

bool IsPointerOverUIObject() {
  const Input& input = Input::Current();
  // Without touches the answer is false, and front() is not reached on an empty list.
  return !input.Touches().empty() && input.IsOverInterface(input.Touches().front().finger);
}

Vec3 GetVectorFromAngle(float angle) { return {std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))}; }

float GetAngleFromVector(Vec3 dir) {
  if (glm::length(dir) <= kShortestDirection) return 0;
  // The result of atan2 lies between -180 and 180 degrees. For the direction (0, 0, -1) it is -90,
  // which becomes 270.
  const float angle = glm::degrees(std::atan2(dir.z, dir.x));
  // The sum rounds up to a full turn when the angle is only just negative.
  return angle < 0 ? std::fmod(angle + kFullTurn, kFullTurn) : angle;
}

Vec3 Set(Vec3 vector3, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  return {x.value_or(vector3.x), y.value_or(vector3.y), z.value_or(vector3.z)};
}

Vec2 Set(Vec2 vector2, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(vector2.x), y.value_or(vector2.y)};
}

bool Approximately(Quat quatA, Quat value, float acceptableRange) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. For unit quaternions that product is the cosine of half the angle between them, and
  // the default range of 0.0004 allows about 3.2 degrees.
  return 1 - std::abs(glm::dot(quatA, value)) < acceptableRange;
}

}  // namespace Halcyra::HalcyraExtensions
