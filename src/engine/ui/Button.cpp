#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

constexpr float kDimmedOpacity = 0.5f;
constexpr float kSunkScale = 0.92f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Button::Modify(PaintState& state) const {
  if (!interactable) state.opacity *= kDimmedOpacity;
}

// It sinks at once and rises gently, so that even the briefest tap shows.
void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable) return;
  isPressed = true;
  SetSink(1);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) { isPressed = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) clicked.Raise();
}

void Button::OnFrame() {
  if (!isPressed && sink > 0) SetSink(sink - UnscaledFrameTime() / kRiseSeconds);
}

void Button::OnDisable() {
  isPressed = false;
  if (sink > 0) SetSink(0);
}

void Button::SetSink(float value) {
  sink = Clamp01(value);
  if (face) face->SetLocalScale(glm::mix(1.0f, kSunkScale, sink));
}

}  // namespace Halcyra
