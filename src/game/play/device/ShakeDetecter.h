#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/play/device/ShakeFilter.h"

namespace Halcyra {

// Raises an event for each shake of the phone. All play screens share it, and meet it as the last one left it.
// Kept on purpose, so the shake switch carries over from one screen to the next.
class ShakeDetecter final : public Component {
 public:
  Event<> ShakeInput;

  static Handle<ShakeDetecter> Instance() { return instance; }

  bool UseShakeDetecter() const { return useShakeDetecter; }
  void SetUseShakeDetecter(bool use) { useShakeDetecter = use; }
  // The least seconds between two shakes, and the least jolt in g.
  void SetShakeInputThreshold(float inputThreshold, float shakeThresold);

 protected:
  void OnWake() override { instance = this; }
  void OnStart() override { filter.Seed(); }
  void OnFrame() override;

 private:
  static inline Handle<ShakeDetecter> instance;

  ShakeFilter filter;
  float shakeInputThreshold = 0.2f;
  float shakeInputTimer = 0;
  bool useShakeDetecter = false;
};

}  // namespace Halcyra
