/*
 * Attaches listeners to each ad format once the mediation service has started, and from then on
 * lets its events drive the work. Interstitials and rewarded ads are loaded at set-up, after a
 * dismissal or a failed display, and again after a failed load with a growing delay. Both go
 * through Load and RetryLater, each with its own pending state, while the app-open ad is loaded
 * directly. Showing an interstitial or a rewarded ad raises a flag that OnResume reads, to tell a
 * return from that ad from an ordinary one.
 */
#include "game/ads/MaxMediationController.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AnalyticsRevenueAds.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/DebugCustom.h"
#include "services/AttributionService.h"
#include "services/MediationService.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"

namespace Halcyra {
namespace {

// The delay is 1 << attempt: 2, 4, 8, 16, 32, and then 64 for every further failure in a row.
constexpr int kMaxRetryDoublings = 6;
// A game starts with an interstitial only above 0, so a paid reward buys two starts without one.
constexpr int kNumberPlayAfterReward = -1;

MediationService& Service() { return Services::Current().mediation; }
const ServiceSettings::Mediation& Units() { return Services::Current().settings.mediation; }

// A listener that only writes a line.
auto Logs(const char* line) {
  // The generic parameter lets one listener serve events that carry an AdInfo as well as those
  // that carry a ServiceError. Only the pointer is captured, so the line must outlive the
  // listener, as a literal does.
  return [line](const auto& /*details*/) { Log::Info(line); };
}

void LoadAppOpen() { Service().AppOpen().Load(Units().appOpenAdUnitId); }

void RestartCapping() { GameManager::Instance()->cappedTime = DateTime::Now(); }

void PayReward() {
  const Action reward = MaxMediationController::adsManager()->onGetReward;  // A copy, since it may ask for another ad.
  reward();
}

// The word is both the name and the value of the event's one parameter.
void SendAttribution(const char* event, const char* word) {
  Services::Current().attribution.SendEvent(event, {{word, word}});
}

// A format of nullopt leaves the format out of the reports, as the app-open ad does.
void ReportImpression(const AdInfo& info, std::optional<std::string> format) {
  AnalyticsRevenueAds::SendEvent(
      {Service().CountryCode(), info.networkName, info.adUnitId, info.placement, info.revenue, std::move(format)});
}

void OnInterstitialRevenuePaid(const AdInfo& info) {
  Log::Info("Interstitial revenue paid");
  ReportImpression(info, "interstitial");
}

// The reward is paid on this event and not on dismissal, so a rewarded ad closed early pays
// nothing. The service's own reward details are ignored; what the player gets is decided by the
// action held in AdManager.
void OnRewardReceived(const AdReward& /*reward*/) {
  DebugCustom::Log("Rewarded ad received reward");
  PayReward();
  RestartCapping();
  PlayerDataManager::Instance()->SetNumberPlay(kNumberPlayAfterReward);
}

void OnRewardedRevenuePaid(const AdInfo& info) {
  Log::Info("Rewarded ad revenue paid");
  ReportImpression(info, "video_reward");
  RestartCapping();
}

}  // namespace

Handle<AdManager> MaxMediationController::adsManager() { return AdManager::Instance(); }

void MaxMediationController::Init() {
  // Listening starts before Initialise is called, so that even an immediate answer is heard.
  Service().initialised.Add(this, &MaxMediationController::OnInitialised);
  Service().SetUserId(Services::Current().attribution.DeviceId());
  Service().Initialise();
}

void MaxMediationController::OnInitialised() {
  isInitialised = true;
  SetUpAppOpen();
  Log::Info("The mediation service is ready");
  SetUpInterstitial();
  SetUpRewarded();
  SetUpBanner();
  SetUpMRec();
}

void MaxMediationController::OnResume() {
  // Until the service has started the consent form may still be up, and no ad may be asked for.
  // Kept on purpose: any return that did not follow an interstitial or a rewarded ad shows an app-open ad.
  if (isInitialised && !isAdsShowing) ShowAdIfReady();
  // Cleared after the test whether or not it was set, so a shown ad excuses one resume at most.
  isAdsShowing = false;
}

// No listener handles a failed load here. The next try comes when ShowAdIfReady finds no ad ready.
void MaxMediationController::SetUpAppOpen() {
  FullScreenAd& ad = Service().AppOpen();
  ad.dismissed.Add(this, [](const AdInfo&) { LoadAppOpen(); });
  ad.revenuePaid.Add(this, [](const AdInfo& info) { ReportImpression(info, std::nullopt); });
  LoadAppOpen();
}

void MaxMediationController::ShowAdIfReady() {
  if (Service().AppOpen().IsReady(Units().appOpenAdUnitId)) {
    Service().AppOpen().Show(Units().appOpenAdUnitId, std::nullopt);
  } else {
    LoadAppOpen();
  }
}

void MaxMediationController::SetUpInterstitial() {
  Log::Info("Init inter ads");
  FullScreenAd& ad = Service().Interstitial();
  ad.loaded.Add(this, [this](const AdInfo& info) {
    // The service has answered, so new loads may be asked for again, and the next failure starts
    // from the shortest delay.
    interstitialLoad.isAsked = false;
    interstitialRetryAttempt = 0;
    Log::Info(fmt::format("Interstitial Loaded {} from {}", info.adUnitId, info.networkName));
  });
  ad.loadFailed.Add(this, [this](const ServiceError& error) {
    Log::Info("Interstitial failed " + error.message);
    RetryLater(interstitialLoad, interstitialRetryAttempt, &MaxMediationController::LoadInterstitial);
  });
  ad.displayFailed.Add(this, [this](const ServiceError&) {
    isBackupInter = false;  // Or the next interstitial would pay this one's reward.
    LoadInterstitial();
  });
  ad.dismissed.Add(this, &MaxMediationController::OnInterstitialDismissed);
  ad.clicked.Add(this, [this](const AdInfo&) {
    interstitialRetryAttempt = 0;
    SendAttribution("event_interstitial_ad_clicked", "interstitial_ad_clicked");
  });
  ad.revenuePaid.Add(this, &OnInterstitialRevenuePaid);
  ad.displayed.Add(this, [](const AdInfo&) {
    Log::Info("InterstitialDisplayedEvent");
    SendAttribution("event_interstitial_ad_impression", "event_interstitial_ad_impression");
  });
  // Comes last, since the service may answer at once and the listeners above must be there to
  // clear the pending state.
  LoadInterstitial();
}

bool MaxMediationController::IsLoadInterstitial() const {
  return Service().Interstitial().IsReady(Units().interstitialAdUnitId);
}

void MaxMediationController::LoadInterstitial() {
  Load(interstitialLoad, Service().Interstitial(), Units().interstitialAdUnitId);
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
  // Leaving before the flag is raised matters: with no ad on screen, a raised flag would make the
  // next resume skip its app-open ad.
  if (!IsLoadInterstitial()) return;
  isAdsShowing = true;
  Service().Interstitial().Show(Units().interstitialAdUnitId, placement);
}

void MaxMediationController::OnInterstitialDismissed(const AdInfo& /*info*/) {
  Log::Info("Interstitial dismissed");
  LoadInterstitial();
  isAdsShowing = false;
  // The flag is cleared before the reward runs. The reward may ask for another ad and set the flag
  // anew, and clearing it afterwards would lose that request.
  if (std::exchange(isBackupInter, false)) PayReward();
  RestartCapping();
}

void MaxMediationController::SetUpRewarded() {
  Log::Info("Init reward ads");
  FullScreenAd& ad = Service().Rewarded();
  ad.loaded.Add(this, [this](const AdInfo&) {
    Log::Info("Rewarded ad loaded");
    rewardedLoad.isAsked = false;
    rewardedRetryAttempt = 0;
  });
  ad.loadFailed.Add(this, [this](const ServiceError& error) {
    Log::Info("Rewarded ad Failed " + error.message);
    RetryLater(rewardedLoad, rewardedRetryAttempt, &MaxMediationController::LoadRewardedAd);
  });
  // Goes through Load like any other request, so it adds nothing if a load is already pending.
  ad.displayFailed.Add(this, [this](const ServiceError&) { LoadRewardedAd(); });
  ad.displayed.Add(this, Logs("Rewarded ad displayed"));
  ad.clicked.Add(this, [](const AdInfo&) {
    DebugCustom::Log("Rewarded ad clicked");
    SendAttribution("event_video_reward_clicked", "clicked_video");
  });
  ad.dismissed.Add(this, [this](const AdInfo&) {
    Log::Info("Rewarded ad dismissed");
    LoadRewardedAd();
    isAdsShowing = false;
  });
  ad.rewardReceived.Add(this, &OnRewardReceived);
  ad.revenuePaid.Add(this, &OnRewardedRevenuePaid);
  LoadRewardedAd();
}

bool MaxMediationController::IsLoadRewardedAd() const { return Service().Rewarded().IsReady(Units().rewardedAdUnitId); }

void MaxMediationController::LoadRewardedAd() { Load(rewardedLoad, Service().Rewarded(), Units().rewardedAdUnitId); }

// Returns silently if no ad is ready, so a caller that must know asks IsLoadRewardedAd first. The
// reward arrives later, through OnRewardReceived.
void MaxMediationController::ShowRewardedAd(const std::string& placeId) {
  if (!IsLoadRewardedAd()) return;
  isAdsShowing = true;
  Service().Rewarded().Show(Units().rewardedAdUnitId, placeId);
}

// An ad that is ready needs no load: the service answers at once with the one it holds.
void MaxMediationController::Load(PendingLoad& pending, FullScreenAd& ad, const std::string& adUnitId) {
  if (pending.IsPending()) return;
  // Set before the load is asked for, because the answer may come within that call. Setting it
  // afterwards would overwrite the listener's false, and every later load of the format would be
  // turned away as pending.
  pending.isAsked = !ad.IsReady(adUnitId);
  ad.Load(adUnitId);
}

// The failed load is over, so isAsked falls, but the timer set below keeps the format pending. On
// a first failure attempt goes from 0 to 1 and the delay is 2. The closure refers to the pending
// state by reference, so it must be a member of this controller.
void MaxMediationController::RetryLater(PendingLoad& pending, int& attempt, void (MaxMediationController::*load)()) {
  pending.isAsked = false;
  attempt = std::min(attempt + 1, kMaxRetryDoublings);
  // Lands as the format's one pending load, with nothing asked of the service: every request meanwhile has waited.
  const Action retry{this, [this, &pending, load] {
                       // Cleared first, or Load would still see a pending retry and return without
                       // asking for anything.
                       pending.retry = TimerId::None;
                       if (!pending.isAsked) (this->*load)();
                     }};
  pending.retry = CallAfter(static_cast<float>(1 << attempt), retry);
}

// Creates the banner without showing it; that is left to ShowBanner. A failed load is only logged,
// with no retry from here.
void MaxMediationController::SetUpBanner() {
  AnchoredAd& ad = Service().Banner();
  ad.loaded.Add(this, Logs("Banner ad loaded"));
  ad.loadFailed.Add(
      this, [](const ServiceError& error) { Log::Info("Banner ad failed to load with error code: " + error.code); });
  ad.clicked.Add(this, Logs("Banner ad clicked"));
  ad.revenuePaid.Add(this, [](const AdInfo& info) {
    Log::Info("Banner ad revenue paid");
    ReportImpression(info, "banner");
  });
  ad.Create(Units().bannerAdUnitId);
  ad.SetBackgroundColor(kClear);
}

void MaxMediationController::HideBanner() { Service().Banner().Hide(); }

// True says only that the banner was asked to show, not that one has loaded.
bool MaxMediationController::ShowBanner() {
  Service().Banner().Show();
  return true;
}

// The flag follows these toggles alone; direct calls to ShowBanner and HideBanner do not change
// it. It starts as false, so the first toggle shows the banner.
void MaxMediationController::ToggleBannerVisibility() {
  isBannerShowing = !isBannerShowing;
  if (isBannerShowing) {
    ShowBanner();
  } else {
    HideBanner();
  }
}

void MaxMediationController::SetUpMRec() {
  AnchoredAd& ad = Service().Rectangle();
  ad.Create(Units().mRecAdUnitId);
  ad.loaded.Add(this, Logs("MRecAdLoadedEvent"));
  ad.loadFailed.Add(this, Logs("MRecAdLoadFailedEvent"));
  // The publisher's reports count the rectangle among the interstitials. Kept on purpose.
  ad.revenuePaid.Add(this, &OnInterstitialRevenuePaid);
}

void MaxMediationController::ShowMRecVisibility(bool state) {
  Log::Info(state ? "On Show MREC" : "On Hide MREC");
  if (state) {
    Service().Rectangle().Show();
  } else {
    Service().Rectangle().Hide();
  }
  // Recorded here and not in the toggle, so that ToggleMRecVisibility also reverses a state set by
  // a direct call.
  isMRecShowing = state;
}

}  // namespace Halcyra
