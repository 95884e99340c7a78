// The main scene's centre: it holds the screen hub, the wallet, the lights and the clock that spaces interstitials.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/core/Profile.h"

namespace Halcyra {

class Light;
class PlayerDataManager;

namespace UI {
class UiController;
}

enum class LightPreset { RacketAndVape = 0, Gun = 1, Saber = 2 };

class GameManager final : public Component {
 public:
  Handle<UI::UiController> uiController;
  Handle<SceneObject> Light1;
  Handle<SceneObject> PointLight;
  Handle<Light> DirectLight2;

  // When the present pause between interstitials began.
  DateTime cappedTime;

  static Handle<GameManager> Instance() { return instance; }

  UI::UiController& UiController() const;
  Halcyra::PlayerDataManager& PlayerDataManager() const;
  Halcyra::Profile& Profile() { return profile; }

  // Whether it is too soon for another interstitial.
  bool IsCapping() const;
  void SetLight(LightPreset type);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  static inline Handle<GameManager> instance;

  Halcyra::Profile profile;
};

}  // namespace Halcyra
