/*
 * Turns a touch on the track into a value from 0 to 1, moves the knob there and reports the
 * change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Halcyra {

void Slider::SetValue(float newValue) {
  newValue = Clamp01(newValue);
  if (newValue == value) return;
  value = newValue;
  // The value and the knob are settled before the listeners run.
  PlaceKnob();
  valueChanged.Raise(value);
}

void Slider::Follow(const PointerEvent& event) {
  const Rect range = track->LocalRect();
  const float fraction = (track->ToLocal({event.point, 0}).y - range.min.y) / range.Size().y;
  // A track of no height gives a fraction that is not finite, and the value then stays as it was.
  if (std::isfinite(fraction)) SetValue(fraction);
}

void Slider::PlaceKnob() {
  if (knob) knob->SetAnchors({0.5f, value}, {0.5f, value});
}

}  // namespace Halcyra
