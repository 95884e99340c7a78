// x is right, y is up, z is away from the viewer. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace Halcyra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  // Empty, and lost in whatever it comes to include.
  static Rect Nowhere() {
    return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  }

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Covers(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  void Include(const Rect& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  void Include(Vec2 point) { Include(Rect{point, point}); }
};

struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn that takes one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);
// Along the shorter arc; the fraction is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float fraction);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Halcyra
