#pragma once

#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Lays one object out. An object pinned to an edge keeps its pivot in its middle, so that it pulses and turns in
// place, and keeps its distance from that edge when it is given another size.
class Placement {
 public:
  Placement() = default;
  explicit Placement(SceneObject& object) : object(object) {}

  SceneObject& Target() const { return *object; }

  // `offset` leads from a point of the parent's rectangle (0 to 1) to the same point of the object's.
  void Pin(Vec2 point, Vec2 offset);
  void Anchor(Vec2 point);
  void Move(Vec2 anchoredPosition);
  void Resize(Vec2 size);

 private:
  Handle<SceneObject> object;
  bool isPinned = false;
};

}  // namespace Halcyra::Content
