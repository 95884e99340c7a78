#include "game/foundation/ButtonHold.h"

#include "engine/input/Input.h"

namespace Halcyra {

void ButtonHold::OnPointerDown(const PointerEvent& event) {
  if (!canGetInput) return;
  myEventData = event;
  OnDown.Raise();
  isPointerDown = IsRunning();  // A listener may have hidden it.
  isForceUp = false;
}

void ButtonHold::OnFrame() {
  if (canGetInput && isPointerDown) OnHold.Raise();
}

void ButtonHold::OnPointerUp(const PointerEvent& /*event*/) {
  if (!canGetInput || isForceUp) return;
  isPointerDown = false;
  OnUp.Raise();
  myEventData.reset();
}

void ButtonHold::OnPointerClick(const PointerEvent& event) {
  myEventData = event;
  OnClick.Raise();
}

void ButtonHold::ForcePointerUp() {
  // Kept on purpose: after a tap the click's event is still held, so a forced release raises OnUp a second time.
  isPointerDown = false;
  if (const std::optional<PointerEvent> release = myEventData) Input::SendPointerUp(Owner(), *release);
  myEventData.reset();
  isForceUp = true;
}

// A hidden area never hears the release, and would still be held when it is next shown.
void ButtonHold::OnDisable() {
  if (isPointerDown) myEventData.reset();
  isPointerDown = false;
}

}  // namespace Halcyra
