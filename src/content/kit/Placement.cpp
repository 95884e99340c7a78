/*
 * Places and sizes an object by its anchors, and remembers whether it is pinned, so that Resize
 * can keep its distance from the edge.
 */
#include "content/kit/Placement.h"

namespace Halcyra::Content {

void Placement::Pin(Vec2 point, Vec2 offset) {
  Anchor(point);
  // Pinned to the right edge with pivot 0.5, width 100 and offset -20, x becomes -70. A Resize to
  // 200 then makes it -120, and the gap stays 20.
  object->SetAnchoredPosition(offset + (object->Pivot() - point) * object->SizeDelta());
  // Set last, since Anchor clears it.
  isPinned = true;
}

void Placement::Anchor(Vec2 point) {
  object->SetAnchors(point, point);
  isPinned = false;
}

void Placement::Move(Vec2 anchoredPosition) {
  object->SetAnchoredPosition(anchoredPosition);
  isPinned = false;
}

void Placement::Resize(Vec2 size) {
  const bool isStretched = object->AnchorMin() != object->AnchorMax();
  if (isStretched) Anchor(Vec2(0.5f));
  if (isPinned) {
    const Vec2 growth = size - object->SizeDelta();
    object->SetAnchoredPosition(object->AnchoredPosition() + (object->Pivot() - object->AnchorMin()) * growth);
  }
  object->SetSizeDelta(size);
}

}  // namespace Halcyra::Content
