/*
 * Sets up the main scene and answers for its lights and for the pause between interstitials.
 * OnWake publishes the instance and starts the pause; OnStart then initialises the screens. The
 * accessors return references, so uiController must be set and a PlayerDataManager must exist
 * before they are used.
 */
#include "game/core/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/screens/UiController.h"

namespace Halcyra {
namespace {

constexpr size_t kTweenRoom = 200;
constexpr int kFramesPerSecond = 60;
constexpr int kDefaultCappingSeconds = 30;
// A capping time of 0 or less would switch capping off, which is no time that a remote value can mean.
constexpr int kLeastCappingSeconds = 1;

constexpr Vec3 kSideLight{-10.5f, 75, 0};
constexpr Vec3 kGunLight{-10.5f, 50, 0};
constexpr float kFillIntensity = 0.5f;
constexpr float kGunFillIntensity = 0.25f;

}  // namespace

UI::UiController& GameManager::UiController() const { return *uiController; }

PlayerDataManager& GameManager::PlayerDataManager() const { return *Halcyra::PlayerDataManager::Instance(); }

// Kept on purpose on the wall clock, which the player can set.
bool GameManager::IsCapping() const {
  // The remote value is read at each call, so a new one counts at once. With the default of 30, 29
  // seconds after cappedTime is still too soon and 30 is not.
  return DateTime::Now() - cappedTime < ZephonRemoteConfig::GetIntConfig("config_capping_time_inter_ads",
                                                                         kDefaultCappingSeconds, kLeastCappingSeconds);
}

void GameManager::SetLight(LightPreset type) {
  // The second light is off for Saber alone, so that case below sets no intensity; the other two
  // set it afresh each time.
  DirectLight2->Owner().SetActive(type != LightPreset::Saber);
  switch (type) {
    case LightPreset::RacketAndVape:
      Light1->SetRotation(FromEuler(kSideLight));
      DirectLight2->intensity = kFillIntensity;
      break;
    case LightPreset::Gun:
      Light1->SetRotation(FromEuler(kGunLight));
      DirectLight2->intensity = kGunFillIntensity;
      break;
    case LightPreset::Saber:
      Light1->SetRotation(FromEuler(kSideLight));
      break;
  }
}

void GameManager::OnWake() {
  instance = this;
  Tweens::Reserve(kTweenRoom);
  Log::SetEnabled(false);
  Engine::Current().targetFrameRate = kFramesPerSecond;
  // Starting the pause here makes IsCapping true right after launch, as if an interstitial had
  // just been shown.
  cappedTime = DateTime::Now();
}

void GameManager::OnStart() {
  uiController->Init();
  SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
  PointLight->SetActive(false);
}

}  // namespace Halcyra
