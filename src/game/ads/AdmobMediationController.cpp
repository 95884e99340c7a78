/*
 * Loads banners straight from the banner network, taking three ad units in turn, and keeps the
 * views it has made. LoadBannerAd picks the unit; LoadAd thins out old views, then creates, loads
 * and listens to a new one. The events choose between two sources of banners: a loaded view hides
 * the one AdManager controls, while a failed load asks for the mediation's banner and hides the
 * views kept here.
 */
#include "game/ads/AdmobMediationController.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/HalcyraAdManager.h"
#include "services/BannerNetwork.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"

namespace Halcyra {
namespace {

constexpr int kTierCount = 3;
constexpr size_t kMaxViews = 4;

const std::string& AdUnitOfTier(int index) {
  const ServiceSettings::Banners& units = Services::Current().settings.bannerNetwork;
  if (index == 1) return units.adUnitId_Tier_2;
  return index == 2 ? units.adUnitId_Tier_3 : units.adUnitId_Tier_1;
}

}  // namespace

void AdmobMediationController::OnWake() {
  instance = this;
  // Only the remainder by 3 picks the unit, so the requests 3, 4, 5 and 6 use tiers 1, 2, 3 and 1.
  numberRequest = kTierCount;
  Owner().KeepAcrossScenes();
}

void AdmobMediationController::LoadBannerAd() {
  // The `loaded` listener uses AdManager without a test of its own, so no load starts before the
  // manager and its mediation exist.
  if (!AdManager::Instance() || !AdManager::Instance()->Mediation()) return;
  const int tier = numberRequest % kTierCount;
  Log::Info(fmt::format("Creating banner view {}", numberRequest));
  Log::Info(fmt::format("Creating banner view {}", tier));
  LoadAd(AdUnitOfTier(tier));
  ++numberRequest;
}

void AdmobMediationController::LoadAd(const std::string& id) {
  // Must come before the new view is made, so that the current view, which is spared, is still the
  // previous one.
  DestroyBannerView(false);
  BannerNetwork& network = Services::Current().bannerNetwork;
  currentBannerView = network.CreateView(id, network.AnchoredAdaptiveSize());
  currentBannerView->Load({.extras{{"collapsible", "bottom"}}});
  listBannerView.push_back(currentBannerView);
  ListenToAdEvents();
}

void AdmobMediationController::DestroyBannerView(bool isForceDestroy) {
  if (isForceDestroy) {
    // With no current view, the loop below spares none and the list ends up empty.
    currentBannerView = nullptr;
  } else if (listBannerView.size() < kMaxViews) {
    return;
  }
  // On the fifth load the list holds four views: the three older ones are destroyed, the current
  // one stays, and LoadAd then adds the new one to make two.
  for (const Handle<BannerView>& view : listBannerView) {
    if (view && view != currentBannerView) view->Destroy();
  }
  listBannerView.clear();
  if (currentBannerView) listBannerView.push_back(currentBannerView);
}

void AdmobMediationController::ShowBanner() {
  if (currentBannerView) {
    Log::Info("show banner view.");
    currentBannerView->Show();
  }
  for (const Handle<BannerView>& view : listBannerView) {
    if (view) view->Show();
  }
}

void AdmobMediationController::HideBanner() {
  for (const Handle<BannerView>& view : listBannerView) {
    if (view) view->Hide();
  }
  if (currentBannerView) {
    Log::Info("hide banner view.");
    currentBannerView->Hide();
  }
}

void AdmobMediationController::ListenToAdEvents() {
  // Every view has its own events, so this runs once for each new view, after LoadAd has made it
  // the current one.
  BannerView& view = *currentBannerView;
  view.loaded.Add(this, [](const std::string& response) {
    Log::Info("Banner view loaded an ad with response : " + response);
    // This goes to the mediation's banner, not to the view that has just loaded, so that the two
    // do not show together.
    AdManager::Instance()->HideBanner();
  });
  view.loadFailed.Add(this, &AdmobMediationController::OnLoadFailed);
  view.paid.Add(this, [](const AdValue& value) {
    Log::Info(fmt::format("Banner view paid {} {}.", value.micros, value.currencyCode));
  });
  view.impressionRecorded.Add(this, [] { Log::Info("Banner view recorded an impression."); });
  view.clicked.Add(this, [] { Log::Info("Banner view was clicked."); });
  view.fullScreenContentOpened.Add(this, [] { Log::Info("Banner view full screen content opened."); });
  view.fullScreenContentClosed.Add(this, [] { Log::Info("Banner view full screen content closed."); });
}

void AdmobMediationController::OnLoadFailed(const ServiceError& error) {
  Log::Error("Banner view failed to load an ad with error : " + error.message);
  HalcyraAdManager::ShowBannerMediation();
  // Hides the views kept here, including earlier ones that did load, to leave the place to the
  // mediation's banner.
  HideBanner();
}

}  // namespace Halcyra
