#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Halcyra {

// A vertical slider from 0 at the bottom of its track to 1 at the top. Needs a graphic that takes touches.
class Slider final : public Component, public PointerHandler, public DragHandler {
 public:
  Event<float> valueChanged;
  Handle<SceneObject> track;
  // A child of the track.
  Handle<SceneObject> knob;

  float Value() const { return value; }
  void SetValue(float newValue);

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDragBegin(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void OnDragEnd(const PointerEvent& /*event*/) override {}

 protected:
  void OnEnable() override { PlaceKnob(); }

 private:
  void Follow(const PointerEvent& event);
  void PlaceKnob();

  float value = 0;
};

}  // namespace Halcyra
