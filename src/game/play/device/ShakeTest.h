#pragma once

#include "engine/scene/Template.h"
#include "game/play/device/ShakeFilter.h"

namespace Halcyra {

// An aid for tuning on a phone: logs the accelerometer, and puts up a text for each shake.
class ShakeTest final : public Component {
 public:
  ObjectTemplate textPrefabs;
  Handle<SceneObject> canvasParent;

 protected:
  void OnStart() override { filter.Seed(); }
  void OnFrame() override;

 private:
  void ShowShake();

  ShakeFilter filter;
  float timer = 0;
};

}  // namespace Halcyra
