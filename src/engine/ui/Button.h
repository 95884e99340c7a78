#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Visual.h"

namespace Halcyra {

// Needs a graphic that takes touches, on its own object or below it.
class Button final : public Visual, public PointerHandler {
 public:
  Event<> clicked;
  // One that is not interactable is dimmed and ignores touches, yet still blocks them.
  bool interactable = true;
  // The child that sinks while the button is pressed, so that the touch target itself stays put. Optional.
  Handle<SceneObject> face;

  void Modify(PaintState& state) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void SetSink(float value);

  bool isPressed = false;
  float sink = 0;
};

}  // namespace Halcyra
