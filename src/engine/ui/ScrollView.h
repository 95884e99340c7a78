#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"
#include "engine/render/Visual.h"

namespace Halcyra {

// Clips its subtree to its rectangle.
class Clip final : public Visual {
 public:
  void Modify(PaintState& state) const override;
};

// Scrolls vertically, with inertia and springy ends. Its object needs a Clip and a graphic that takes touches.
// Disabling it locks the content where it is.
class ScrollView final : public Component, public DragHandler {
 public:
  // A child anchored and pivoted at the top; anchored y 0 is the start.
  Handle<SceneObject> content;

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  float Overshoot(float offset) const;
  void Coast(float seconds);

  std::optional<int> finger;
  float grabOffset = 0;
  float lastOffset = 0;
  float speed = 0;
};

}  // namespace Halcyra
