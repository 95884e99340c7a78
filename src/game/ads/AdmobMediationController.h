// Keeps a collapsible banner at the bottom of the screen. Each request makes a new view, on the next of three ad
// units; while none can be had, the mediation banner takes its place.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Halcyra {

class BannerView;
struct ServiceError;

class AdmobMediationController final : public Component {
 public:
  // Empty if there is none.
  static Handle<AdmobMediationController> Instance() { return instance; }

  // Does nothing before the ad facade's Init.
  void LoadBannerAd();
  // Unless forced it only trims: once there are four views, all but the latest go.
  void DestroyBannerView(bool isForceDestroy = false);
  void ShowBanner();
  void HideBanner();
  void ResetLoadAds() {}

 protected:
  void OnWake() override;

 private:
  void LoadAd(const std::string& id);
  void ListenToAdEvents();
  void OnLoadFailed(const ServiceError& error);

  static inline Handle<AdmobMediationController> instance;

  int numberRequest = 0;
  std::vector<Handle<BannerView>> listBannerView;  // Oldest first.
  Handle<BannerView> currentBannerView;
};

}  // namespace Halcyra
