// Drives the mediation service: keeps one ad of each format loaded, shows them, and reports what they earn.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/IMediationManager.h"

namespace Halcyra {

class AdManager;
class FullScreenAd;
struct AdInfo;

class MaxMediationController final : public Component, public IMediationManager {
 public:
  // These two are set aside for rewarded interstitials, which the game does not offer.
  static constexpr const char* RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
  int rewardedInterstitialRetryAttempt = 0;

  static Handle<AdManager> adsManager();

  void Init() override;
  bool IsLoadInterstitial() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsLoadRewardedAd() const override;
  void LoadRewardedAd() override;
  void ShowRewardedAd(const std::string& placeId) override;
  void HideBanner() override;
  bool ShowBanner() override;
  void ToggleMRecVisibility() override { ShowMRecVisibility(!isMRecShowing); }
  void ShowMRecVisibility(bool state) override;
  void ShowAdIfReady() override;
  void SetBackupInter() override { isBackupInter = true; }

  void ToggleBannerVisibility();

 protected:
  void OnResume() override;

 private:
  void OnInitialised();
  void SetUpAppOpen();
  void SetUpInterstitial();
  void SetUpRewarded();
  void SetUpBanner();
  void SetUpMRec();

  // At most one load of a format is under way or waiting to be tried again. A request meanwhile adds nothing, since
  // that load answers it too; otherwise every request made while none is loaded would start a retry chain of its own.
  struct PendingLoad {
    bool isAsked = false;  // The service has not answered yet.
    TimerId retry = TimerId::None;
    bool IsPending() const { return isAsked || retry != TimerId::None; }
  };

  void Load(PendingLoad& pending, FullScreenAd& ad, const std::string& adUnitId);
  void RetryLater(PendingLoad& pending, int& attempt, void (MaxMediationController::*load)());
  void OnInterstitialDismissed(const AdInfo& info);

  bool isInitialised = false;
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  // Failed loads in a row.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  PendingLoad interstitialLoad;
  PendingLoad rewardedLoad;
  // An interstitial or a rewarded ad is up, so the next resume is the return from it.
  bool isAdsShowing = false;
  bool isBackupInter = false;
};

}  // namespace Halcyra
