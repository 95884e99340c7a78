/*
 * Computes world matrices and sizes on demand from local values, anchors and the parent. Setters
 * go through Change, which marks the transform and its descendants stale; the next reader calls
 * Refresh, which brings the ancestors up to date first.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

namespace Halcyra {

template <typename T>
void Transform::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

Vec3 Transform::LocalPosition() const { return {AnchorPoint() + anchoredPosition, depth}; }

void Transform::SetLocalPosition(Vec3 position) {
  Change(anchoredPosition, Vec2(position) - AnchorPoint());
  Change(depth, position.z);
}

void Transform::SetLocalRotation(Quat value) { Change(rotation, value); }

void Transform::SetLocalScale(Vec3 value) { Change(scale, value); }

Quat Transform::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }

Vec3 Transform::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Transform::SetPosition(Vec3 position) {
  const Vec3 local = parent ? parent->ToLocal(position) : position;
  // One sum tests all three axes, since an infinity or NaN in any of them carries through.
  if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

void Transform::SetRotation(Quat value) {
  // The conjugate undoes the parent's rotation only while that is of unit length, hence the
  // normalising.
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  return glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void Transform::SetPivot(Vec2 value) { Change(pivot, value); }

void Transform::SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

void Transform::SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }

void Transform::Stretch(Insets insets) {
  SetAnchors(Vec2(0), Vec2(1));
  SetSizeDelta(-Vec2(insets.left + insets.right, insets.bottom + insets.top));
  // With the pivot at 0.5 and insets of 10 left and 30 right, the width delta is -40 and x is 10 -
  // 20 = -10.
  SetAnchoredPosition(Vec2(insets.left, insets.bottom) + sizeDelta * pivot);
}

Rect Transform::WorldBounds() const {
  // Also refreshes `size`, which is read directly below.
  const Mat4& matrix = WorldMatrix();
  const Vec2 centre = ToWorld({LocalRect().Centre(), 0});
  const Vec2 reach = (glm::abs(Vec2(matrix[0]) * size.x) + glm::abs(Vec2(matrix[1]) * size.y)) * 0.5f;
  return {centre - reach, centre + reach};
}

void Transform::SetParentTransform(Transform* value) { Change(parent, value); }

void Transform::Invalidate() {
  // Stopping here relies on all descendants of a stale transform being stale already.
  if (isStale) return;
  isStale = true;
  InvalidateChildren();
}

Vec2 Transform::AnchorPoint() const {
  if (!parent) return Vec2(0);
  // Anchors at 1 in a parent 200 wide with its pivot at 0.5 give an x of 100.
  return (glm::mix(anchorMin, anchorMax, pivot) - parent->pivot) * parent->Size();
}

void Transform::Refresh() const {
  const Mat4 local = ComposeMatrix(LocalPosition(), rotation, scale);
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  size = parent ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
  isStale = false;
}

}  // namespace Halcyra
