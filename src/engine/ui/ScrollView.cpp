/*
 * Moves the content with one finger, then lets it coast. During a drag OnDrag places the content,
 * and OnLateFrame only measures its speed; once the finger is gone, OnLateFrame hands over to
 * Coast, which uses up that speed and springs the content back from past an end. Both movements
 * rely on Overshoot to tell how far an offset lies beyond the range.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

// Rates are per second, lengths canvas units.
constexpr float kFriction = 2.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedSmoothing = 25;
constexpr float kLongestPull = 300;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

// Intersecting means that a nested clip can only narrow the one around it.
void Clip::Modify(PaintState& state) const { state.clip = state.clip.Intersection(Owner().WorldBounds()); }

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (finger) return;
  finger = event.finger;
  lastOffset = content->AnchoredPosition().y;
  // The distance between content and finger is kept for the whole drag, so the content does not
  // jump to the finger.
  grabOffset = lastOffset - Owner().ToLocal({event.point, 0}).y;
  speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger != event.finger) return;
  const float offset = grabOffset + Owner().ToLocal({event.point, 0}).y;
  const float overshoot = Overshoot(offset);
  // The pull grows ever more slowly and stays below kLongestPull: 100 past the end shows as 75,
  // and 300 as 150.
  const float pull = overshoot * kLongestPull / (std::abs(overshoot) + kLongestPull);
  if (std::isfinite(offset)) content->SetAnchoredY(offset - overshoot + pull);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (finger == event.finger) finger.reset();
}

void ScrollView::OnLateFrame() {
  const float seconds = UnscaledFrameTime();
  if (seconds <= 0) return;
  if (!finger) {
    Coast(seconds);
    return;
  }
  const float offset = content->AnchoredPosition().y;
  // At 60 frames a second about 66% of the old speed stays each frame. A finger held still lets it
  // fade, so letting go then does not fling the content.
  speed = glm::mix((offset - lastOffset) / seconds, speed, Decay(kSpeedSmoothing, seconds));
  lastOffset = offset;
}

void ScrollView::OnDisable() {
  finger.reset();
  speed = 0;
}

float ScrollView::Overshoot(float offset) const {
  // Content shorter than the view has a range of 0, so it springs back to the start from any other
  // offset.
  const float range = glm::max(content->Size().y - Owner().Size().y, 0.0f);
  return offset - glm::clamp(offset, 0.0f, range);
}

void ScrollView::Coast(float seconds) {
  const float offset = content->AnchoredPosition().y + speed * seconds;
  const float overshoot = Overshoot(offset);
  speed *= Decay(overshoot == 0 ? kFriction : kBrakePastEnd, seconds);
  if (std::abs(speed) < kRestSpeed) speed = 0;

  // `offset - overshoot` is the nearest end. From 40 past it, a frame of 1/60 second leaves about
  // 33.
  const float pull = std::abs(overshoot) < kRestDistance ? 0 : overshoot * Decay(kSpringRate, seconds);
  content->SetAnchoredY(offset - overshoot + pull);
}

}  // namespace Halcyra
