// The press-and-hold area of the play screens. It has one held state, however many fingers lie on it.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class ButtonHold final : public Component, public PointerHandler {
 public:
  Event<> OnDown;
  Event<> OnUp;
  // Every frame while it is held.
  Event<> OnHold;
  // Raised even while the gate is closed.
  Event<> OnClick;

  // The gate. While it is closed presses and releases are ignored, and a held button stays held.
  bool CanGetInput() const { return canGetInput; }
  void SetCanGetInput(bool value) { canGetInput = value; }

  // Whether a press is under way, whether or not the screen has taken it.
  bool IsHeld() const { return isPointerDown; }

  // Ends the press from code. The finger's own release is then ignored.
  void ForcePointerUp();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnStart() override { canGetInput = true; }
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool isPointerDown = false;
  bool isForceUp = false;
  std::optional<PointerEvent> myEventData;  // The last press or click, to send back as a forced release.
  bool canGetInput = true;
};

}  // namespace Halcyra
