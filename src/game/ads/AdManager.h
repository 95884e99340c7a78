// The ad facade: it decides whether an ad of a kind is ready and how to show it. Its first child carries the mediation
// controller. Until Init has bound that, every request does nothing and answers "not ready".
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdEnums.h"

namespace Halcyra {

class IMediationManager;

class AdManager final : public Component {
 public:
  Action onLoaded;
  Callback<const std::string&> onFailedToLoad;
  Action onOpening;
  Action onClosed;
  Action onLeavingApplication;
  // Stays set after it has run; the next rewarded request replaces it.
  Action onGetReward;

  static Handle<AdManager> Instance() { return instance; }

  void Init();
  // Null before Init.
  IMediationManager* Mediation() const;

  // Asks for a load of a kind that is missing.
  bool IsInterstitialLoaded(AdEnums::ShowType type);
  bool ShowAd(const std::string& placement, AdEnums::ShowType type);
  bool ShowAd(const std::string& placement, AdEnums::ShowType type, Action opened, Action closed,
              Action leavingApplication, Action getReward);
  void RegisterInterstitialListener(Action opened, Action closed, Action leavingApplication, Action getReward);

  // Whether a rewarded ad is ready. If not, it asks for the interstitial that could stand in for one.
  bool IsReady();
  RewardAdStatus ShowAdsReward(Action onRewarded, const std::string& placement, bool isAutoLog = true);

  bool ShowBanner();
  bool HideBanner();
  void ShowAOA();
  void ShowMRecVisibility(bool state);
  void ToggleMRecVisibility();

 protected:
  void OnWake() override;

 private:
  static inline Handle<AdManager> instance;

  Handle<Component> mediationController;
};

}  // namespace Halcyra
