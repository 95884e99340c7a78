// The place of a scene object: a pose relative to its parent, and a rectangle laid out in the parent's rectangle.
//
// The anchors mark a region of the parent's rectangle (0 to 1). The own rectangle is that region's size plus the
// size delta. Its pivot, which is the local origin, lies at the anchored position, measured from the same relative
// point of the region. With the defaults (everything centred, no size) anchored and local position are the same.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Halcyra {

class Transform : public Object {
 public:
  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return rotation; }
  Vec3 LocalScale() const { return scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  // In world space. Under a parent that has no extent on an axis, setting leaves the position as it is.
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat value);
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  // About its own position.
  void RotateInWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }

  const Mat4& WorldMatrix() const {
    if (isStale) Refresh();
    return worldMatrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  // Not finite when the object has no extent on an axis.
  Vec3 ToLocal(Vec3 worldPoint) const;

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 SizeDelta() const { return sizeDelta; }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
  // Fills the parent's rectangle, less the insets.
  void Stretch(Insets insets = {});

  Vec2 Size() const {
    if (isStale) Refresh();
    return size;
  }
  Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
  // The upright box around the rectangle, in world space.
  Rect WorldBounds() const;

 protected:
  Transform* ParentTransform() const { return parent; }
  // Keeps the local values.
  void SetParentTransform(Transform* value);
  void Invalidate();

 private:
  virtual void InvalidateChildren() = 0;

  template <typename T>
  void Change(T& field, const T& value);
  Vec2 AnchorPoint() const;
  void Refresh() const;

  Transform* parent = nullptr;
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  Vec2 anchoredPosition{0};
  float depth = 0;
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  // Worked out on demand. A stale transform has only stale descendants.
  mutable bool isStale = true;
  mutable Vec2 size{0};
  mutable Mat4 worldMatrix{1};
};

}  // namespace Halcyra
