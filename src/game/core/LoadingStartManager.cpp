/*
 * Runs the start-up as two strands: the main scene loads in the background while the consent flow
 * moves on by callbacks. A failed update or the end of the form leads to Init, which starts the ad
 * layer and FillBar. FadeAway follows once the bar's first part is full, and joins the strands by
 * waiting for the scene.
 */
#include "game/core/LoadingStartManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/HalcyraAdManager.h"
#include "services/ConsentService.h"
#include "services/Services.h"

namespace Halcyra {
namespace {

constexpr int kMainScene = 1;
constexpr float kFirstFill = 0.8f;
constexpr float kSecondsForAds = 0.5f;
constexpr float kLastFillSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

ConsentService& Consent() { return Services::Current().consent; }

}  // namespace

void LoadingStartManager::OnStart() {
  AskForConsent();
  // Comes before the load, because this object, with its overlay and routines, has to outlive the
  // start-up scene.
  Owner().KeepAcrossScenes();
  loadSceneAsync = Scenes::Current().LoadAsync(kMainScene);
}

void LoadingStartManager::AskForConsent() {
  Log::Info("Consent status: " + std::string(ToString(Consent().Status())));
  Consent().Update({.isUnderAgeOfConsent = false}, {this, &LoadingStartManager::OnConsentUpdated});
}

void LoadingStartManager::OnConsentUpdated(const std::optional<ServiceError>& error) {
  if (error) {
    Init();
    Log::Error("The consent update failed: " + error->message);
  } else {
    Consent().LoadAndShowFormIfRequired({this, &LoadingStartManager::OnConsentFormClosed});
  }
}

void LoadingStartManager::OnConsentFormClosed(const std::optional<ServiceError>& error) {
  if (!error && Consent().CanRequestAds()) Log::Info("Ads may be requested");
  Init();
  if (error) Log::Error("The consent form failed: " + error->message);
}

void LoadingStartManager::Init() {
  Log::Info("Init Splash");
  AdManager::Instance()->Init();
  StartRoutine(FillBar());
}

Routine LoadingStartManager::FillBar() {
  co_await WaitFrame{};
  co_await WaitEndOfFrame{};
  // This part runs on time, not on the load's progress: the bar reaches 0.8 after timeLoading, and
  // FadeAway fills the rest.
  Tween& fill = Tweens::Fill(*imgLoading, kFirstFill, timeLoading).SetEase(Ease::OutQuint);
  fill.OnComplete({this, [this] { StartRoutine(FadeAway()); }});
}

Routine LoadingStartManager::FadeAway() {
  AdManager::Instance()->ShowAOA();
  HalcyraAdManager::LoadBannerCollab();
  // A minimum wait, kept even if the scene is already loaded; the loop after it then checks once a
  // frame.
  co_await WaitSeconds{kSecondsForAds};
  while (!loadSceneAsync->isDone) co_await WaitFrame{};

  Tweens::Fill(*imgLoading, 1, kLastFillSeconds);
  // The bar is full after 0.1 seconds, halfway through this fade of 0.2. Only then is the overlay
  // destroyed.
  Tweens::Fade(*group, 0, kFadeSeconds).OnComplete({this, [this] { group->Owner().Destroy(); }});
}

}  // namespace Halcyra
