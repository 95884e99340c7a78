// The base of every component that is drawn, or that changes how its subtree is drawn.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class DrawList;

// What an object inherits from its ancestors.
struct PaintState {
  static constexpr float kFar = 1e6f;

  float opacity = 1;
  Rect clip{Vec2(-kFar), Vec2(kFar)};  // In world space.
  int order = 0;                       // The sorting layer.
  bool takesTouches = false;
};

class Visual : public Component {
 public:
  const Visual* AsVisual() const final { return this; }

  // Changes the state for its own object and everything below it.
  virtual void Modify(PaintState& /*state*/) const {}
  virtual void Draw(DrawList& /*list*/, const PaintState& /*state*/) const {}
  // A flat visual adds only to the interface, so it need not be drawn below one that covers the view.
  virtual bool IsFlat() const { return false; }
  virtual bool CoversView(const DrawList& /*list*/, const PaintState& /*state*/) const { return false; }
  virtual bool CatchesTouch(Vec2 /*worldPoint*/) const { return false; }
};

}  // namespace Halcyra
