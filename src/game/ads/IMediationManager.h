#pragma once

#include <string>

namespace Halcyra {

// What the ad facade asks of a mediation controller.
class IMediationManager {
 public:
  virtual void Init() = 0;
  virtual bool IsLoadInterstitial() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsLoadRewardedAd() const = 0;
  virtual void LoadRewardedAd() = 0;
  virtual void ShowRewardedAd(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  virtual bool ShowBanner() = 0;
  virtual void ToggleMRecVisibility() = 0;
  virtual void ShowMRecVisibility(bool state) = 0;
  // Shows the app-open ad if one is ready, and otherwise loads one.
  virtual void ShowAdIfReady() = 0;
  // The next interstitial stands in for a rewarded ad: its dismissal pays the reward.
  virtual void SetBackupInter() = 0;

 protected:
  ~IMediationManager() = default;
};

}  // namespace Halcyra
