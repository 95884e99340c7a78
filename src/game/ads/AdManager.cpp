/*
 * Passes the game's ad requests to the mediation controller and keeps the callbacks of the latest
 * one. OnWake settles which manager stays, and Init then binds the controller that requests reach
 * through Mediation. ShowAd first asks IsInterstitialLoaded, which starts a load if an
 * interstitial or rewarded ad is missing, so a refused request prepares a later one. ShowAdsReward
 * builds on both: it tries a rewarded ad, then an interstitial, and its status tells which way it
 * went.
 */
#include "game/ads/AdManager.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/Analytics.h"
#include "game/ads/IMediationManager.h"
#include "game/foundation/DebugCustom.h"

namespace Halcyra {

using ShowType = AdEnums::ShowType;

void AdManager::OnWake() {
  if (instance) {
    // The first manager stays, and a later one removes its own object.
    Owner().Destroy();
    return;
  }
  instance = this;
  Owner().KeepAcrossScenes();
}

void AdManager::Init() {
  auto& controller = Owner().Child(0).Get<IMediationManager>();
  // Bound before the controller's own Init, so that whatever Init sets off can already reach
  // Mediation. The cast throws if the controller is not a Component.
  mediationController = dynamic_cast<Component&>(controller);
  controller.Init();
}

IMediationManager* AdManager::Mediation() const { return dynamic_cast<IMediationManager*>(mediationController.Get()); }

bool AdManager::IsInterstitialLoaded(ShowType type) {
  IMediationManager* mediation = Mediation();
  if (!mediation) return false;
  switch (type) {
    // There is nothing to show, so the request counts as closed at once.
    case ShowType::NO_AD:
      Action{onClosed}();  // A copy, since it may replace itself.
      return true;
    case ShowType::INTERSTITIAL:
      if (mediation->IsLoadInterstitial()) return true;
      mediation->LoadInterstitial();
      return false;
    case ShowType::VIDEO_REWARD:
      if (mediation->IsLoadRewardedAd()) return true;
      mediation->LoadRewardedAd();
      return false;
    case ShowType::MRECAD:
      return true;
    default:
      return false;
  }
}

bool AdManager::ShowAd(const std::string& placement, ShowType type) {
  // This also turns away a missing controller, so Mediation needs no test below. For NO_AD it has
  // already run onClosed.
  if (!IsInterstitialLoaded(type)) return false;
  switch (type) {
    case ShowType::NO_AD:
      return true;
    case ShowType::INTERSTITIAL:
      Mediation()->ShowInterstitial(placement);
      return true;
    case ShowType::VIDEO_REWARD:
      Mediation()->ShowRewardedAd(placement);
      return true;
    default:
      return false;
  }
}

bool AdManager::ShowAd(const std::string& placement, ShowType type, Action opened, Action closed,
                       Action leavingApplication, Action getReward) {
  // Registered first, because NO_AD runs onClosed inside ShowAd. The former callbacks are replaced
  // even if no ad turns out to be ready.
  RegisterInterstitialListener(std::move(opened), std::move(closed), std::move(leavingApplication),
                               std::move(getReward));
  return ShowAd(placement, type);
}

void AdManager::RegisterInterstitialListener(Action opened, Action closed, Action leavingApplication,
                                             Action getReward) {
  onOpening = std::move(opened);
  onClosed = std::move(closed);
  onLeavingApplication = std::move(leavingApplication);
  onGetReward = std::move(getReward);
}

bool AdManager::IsReady() {
  IMediationManager* mediation = Mediation();
  if (!mediation) return false;
  if (mediation->IsLoadRewardedAd()) return true;
  mediation->LoadInterstitial();  // Kept on purpose: asking about a rewarded ad loads an interstitial.
  return false;
}

RewardAdStatus AdManager::ShowAdsReward(Action onRewarded, const std::string& placement, bool isAutoLog) {
  const auto autoLog = [isAutoLog](std::initializer_list<const char*> names) {
    if (!isAutoLog) return;
    for (const char* name : names) Analytics::LogEventByName(name);
  };

  if (!Platform::Current().phone.IsInternetReachable()) {
    autoLog({"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"});
    return RewardAdStatus::NoInternet;
  }
  if (IsReady()) {
    // The callback holds its own copies, since it can run after this method has returned. The
    // watched video is logged before the reward is given.
    ShowAd(placement, ShowType::VIDEO_REWARD, {}, {}, {}, [onRewarded, placement] {
      if (onRewarded) Analytics::LogEventWatchVideo(placement);
      onRewarded();
    });
    return RewardAdStatus::ShowVideoReward;
  }
  autoLog({"Monetize_no_reward"});
  // IsReady has just asked for an interstitial, but only one that is loaded by now can step in.
  // Its reward runs without the event for a watched video.
  if (IMediationManager* mediation = Mediation(); mediation && mediation->IsLoadInterstitial()) {
    // Kept on purpose: the backup interstitial skips the notice and the capping.
    mediation->SetBackupInter();
    ShowAd(placement, ShowType::INTERSTITIAL, {}, {}, {}, std::move(onRewarded));
    return RewardAdStatus::ShowInterstitialReward;
  }
  autoLog({"Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"});
  return RewardAdStatus::NoVideoNoInterstitialReward;
}

bool AdManager::ShowBanner() {
  try {
    // A standard exception from the mediation is logged and reads as "no banner", so it does not
    // reach the caller.
    return Mediation() && Mediation()->ShowBanner();
  } catch (const std::exception& error) {
    DebugCustom::Log(error);
    return false;
  }
}

// True means that the request was passed on, not that a banner was showing.
bool AdManager::HideBanner() {
  if (!Mediation()) return false;
  Mediation()->HideBanner();
  return true;
}

void AdManager::ShowAOA() {
  if (Mediation()) Mediation()->ShowAdIfReady();
}

void AdManager::ShowMRecVisibility(bool state) {
  if (Mediation()) Mediation()->ShowMRecVisibility(state);
}

void AdManager::ToggleMRecVisibility() {
  if (Mediation()) Mediation()->ToggleMRecVisibility();
}

}  // namespace Halcyra
