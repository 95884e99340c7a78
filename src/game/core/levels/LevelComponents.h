// Small components for a level's scene. This game's scenes carry none of them.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

// Holds the objects that a level is seen and heard from.
class CameraController final : public Component {
 public:
  Handle<SceneObject> camera;
  Handle<SceneObject> audioListener;

  Handle<SceneObject> Camera() const { return camera; }
  Handle<SceneObject> AudioListener() const { return audioListener; }
};

class SkinChanger : public Component {
 public:
  virtual void Init() = 0;
  virtual void Change(TypeEquipment typeEquipment, int id) = 0;
};

// Goes straight to the main scene, without a loading screen.
class DemoLoading final : public Component {
 public:
  void LoadScene() { Scenes::Current().Load(kMainScene); }

 private:
  static constexpr int kMainScene = 1;
};

class FlashlightAndroid final : public Component {};

}  // namespace Halcyra
