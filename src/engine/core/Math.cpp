/*
 * Builds and takes apart rotations and matrices with glm, with angles in degrees at the interface.
 * Axes and directions shorter than kTiny give no rotation, since they cannot be normalized.
 * FromEuler and ToEuler agree on one order of turns and must change together.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Halcyra {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTiny = 1e-5f;

float WrappedDegrees(float radians) {
  // A rounding error just below zero must not read as almost a full turn.
  constexpr float kSnap = 1e-3f;
  const float degrees = glm::degrees(radians);
  return degrees < -kSnap ? degrees + kFullTurn : glm::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crosses with the axis that the direction leans on less, so that the product is long enough to
  // normalize. A tie, as for (0, 0, 1), takes kUp.
  return glm::normalize(glm::cross(std::abs(direction.y) < std::abs(direction.x) + kTiny ? kUp : kRight, direction));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first: z, then x, then y.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // This is the cosine of x without its sign, so x lies within 90 degrees of zero before wrapping:
  // -30 reads as 330.
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = WrappedDegrees(std::atan2(-m[2][1], cosX));
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  if (cosX < kTiny) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float length = glm::length(axis);
  return length < kTiny ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis / length);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  // With up along the view there is no side to derive, so any perpendicular serves.
  const Vec3 x = glm::length(side) < kTiny ? AnyPerpendicular(z) : glm::normalize(side);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  if (glm::length(from) < kTiny || glm::length(to) < kTiny) return kNoRotation;
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float closeness = 1 + glm::dot(from, to);
  // Opposite directions have a zero cross product and thus no axis of their own; half a turn about
  // any perpendicular joins them.
  if (closeness < kTiny) return AngleAxis(kFullTurn / 2, AnyPerpendicular(from));
  // One plus the cosine, with the cross product, is the half-angle quaternion but for its length:
  // a right angle gives 1 and a unit axis, which normalize to 0.707 each, or 90 degrees.
  return glm::normalize(Quat(closeness, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Halcyra
