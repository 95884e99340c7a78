/*
 * Checks that the analytics service can run, waits for the answer, and then sets up the remote
 * configuration, data collection and the revenue ids in that order. The check's completion only
 * writes a shared atomic; a routine looks at it each frame and does the set-up itself. Failures
 * are logged and recorded in the flags.
 */
#include "game/ads/GameService.h"

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "game/ads/Analytics.h"
#include "game/ads/AnalyticsRevenueAds.h"
#include "game/ads/ZephonConfig.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "services/AnalyticsService.h"
#include "services/Services.h"

namespace Halcyra {
namespace {

constexpr double kIdleTimeoutSeconds = 30 * 60;

}  // namespace

void GameService::OnWake() {
  Singleton::OnWake();
  // Being asked for is what keeps it across the scene load, which may come before the check has ended.
  if (!isDestroy) Instance();
}

void GameService::InitData() {
  try {
    // A missing status compares unequal to Available and so counts as an error.
    Services::Current().analytics.CheckDependencies([ready = firebaseReady](std::optional<DependencyStatus> status) {
      *ready = status == DependencyStatus::Available ? VerifyFirebase::Done : VerifyFirebase::Error;
    });
  } catch (const std::exception& error) {
    *firebaseReady = VerifyFirebase::Error;
    Log::Error(fmt::format("The dependency check could not start: {}", error.what()));
  }
  // Started even if the check threw: readiness is then Error already, so the routine logs and ends
  // instead of waiting for an answer that cannot come.
  StartRoutine(InitFirebase());
}

Routine GameService::InitFirebase() {
  while (Readiness() == VerifyFirebase::Verifying) co_await WaitFrame{};
  if (Readiness() == VerifyFirebase::Done) {
    InitializeFirebase();
  } else {
    Log::Error("The analytics service's dependencies are not available.");
  }
}

void GameService::InitializeFirebase() {
  AnalyticsService& analytics = Services::Current().analytics;
  try {
    // Raised before the steps, so whatever they call sees it as true; the catch lowers it again.
    // Steps that finished before a throw are not undone.
    FirebaseInitialized = true;
    ZephonRemoteConfig::RemoteConfigFirebaseInit();
    ZephonRemoteConfig::FetchData();
    analytics.SetCollectionEnabled(true);
    Analytics::SetUserProperty("last_login", std::to_string(DateTime::Now().DayOfYear()));
    Analytics::SetUserProperty("app_version", std::to_string(ZephonConfig::versionCode));
    analytics.SetIdleTimeout(kIdleTimeoutSeconds);
    AnalyticsRevenueAds::Init();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The services could not be set up: {}", error.what()));
    FirebaseInitialized = false;
    IsLoadRemoteConfigSucces = true;
  }
}

}  // namespace Halcyra
