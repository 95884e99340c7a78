// Components take part in pointer events by deriving from these. The topmost graphic that takes touches gets the
// press, which bubbles up to the first object with a running handler.
#pragma once

#include "engine/core/Math.h"

namespace Halcyra {

struct PointerEvent {
  int finger = 0;
  Vec2 point{0};  // In world space.
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Goes to the pressed object wherever the finger is, also on cancel and on pause.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Follows the release only over the same object, and only if no drag took the finger over.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

// Takes a finger over once it has moved a little. A pressed descendant gets its release then, and no click.
class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

}  // namespace Halcyra
