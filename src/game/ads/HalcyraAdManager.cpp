/*
 * Tests each request for an ad against the game's state and the remote configuration, then passes
 * it to AdManager or to the collapsible banners. An interstitial takes two steps: the placement is
 * stored and a notice opened, and the notice's close action shows the ad under that stored
 * placement. Banners come from two sources, chosen by a remote flag and the caller's wish. A list
 * of holders decides when the rectangle goes and the banners return.
 */
#include "game/ads/HalcyraAdManager.h"

#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdNotiBreak.h"
#include "game/ads/AdmobMediationController.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/UiController.h"
#include "game/screens/popups/PopupDialogCanvas.h"

namespace Halcyra::HalcyraAdManager {
namespace {

// Shared by the free functions below. The holders are handles, so one whose object is gone can be
// recognised and dropped.
struct State {
  std::string placementInter;
  bool isCollapsibleBanner = true;
  std::vector<Handle<Object>> mrecHolders;
};

// Falls back to true, so without a configured value the collapsible banners are the only kind.
bool HasOnlyCollapsibleBanners() { return ZephonRemoteConfig::GetBoolConfig("config_full_collab_banner", true); }

void DestroyCollapsibleBanners(bool isForceDestroy) {
  if (const auto banners = AdmobMediationController::Instance()) banners->DestroyBannerView(isForceDestroy);
}

}  // namespace

void Init() { AdManager::Instance()->Init(); }

void ShowInterstitial(std::string_view placement) {
  if (GameManager::Instance()->IsCapping()) return;
  // Stored before the readiness test, so PlacementInter may name a request for which no ad was
  // ready.
  RunLocal<State>().placementInter = placement;
  if (!AdManager::Instance()->IsInterstitialLoaded(AdEnums::ShowType::INTERSTITIAL)) return;

  AdNotiBreak& notice = *UI::Hub().PopupAdNotiBreak;
  notice.Show(true);
  notice.ActionClose = &ShowInter;
}

// A true condition is enough for resetCallback to run, even if the request was capped or no ad was
// ready. It also runs before the ad appears, since ShowInterstitial has only opened the notice by
// then.
void ShowInterstitialCapping(bool condition, const Action& resetCallback, std::string_view placement) {
  if (!condition) return;
  ShowInterstitial(placement);
  resetCallback();
}

void ShowInter() { AdManager::Instance()->ShowAd(PlacementInter(), AdEnums::ShowType::INTERSTITIAL); }

const std::string& PlacementInter() { return RunLocal<State>().placementInter; }

RewardAdStatus ShowAdsReward(Action onRewarded, std::string_view placement, bool isAutoLog) {
  // In test mode the reward is paid at once without an ad, under the status of a shown video, so
  // callers go on as usual.
  if (PlayerDataManager::Instance()->IsTest) {
    onRewarded();
    return RewardAdStatus::ShowVideoReward;
  }
  const auto status = AdManager::Instance()->ShowAdsReward(std::move(onRewarded), std::string(placement), isAutoLog);
  ExplainRefusal(status);
  return status;
}

void ExplainRefusal(RewardAdStatus status) {
  if (status == RewardAdStatus::NoVideoNoInterstitialReward) UI::PopupDialogCanvas::Instance()->Show("No Video!");
  if (status == RewardAdStatus::NoInternet) UI::PopupDialogCanvas::Instance()->Show("No Internet!");
}

void LoadBannerCollab() {
  Log::Error("load banner ads");
  if (const auto banners = AdmobMediationController::Instance()) banners->LoadBannerAd();
}

void HideBannerCollab() {
  // Forced, because the unforced call would leave up to three views in place.
  DestroyCollapsibleBanners(true);
  AdManager::Instance()->HideBanner();
}

void ShowBannerMediation() {
  Log::Info("show banner mediation");
  AdManager::Instance()->ShowBanner();
}

// With the remote flag on, the argument changes nothing: true is remembered and the collapsible
// banner is shown. With it off, true hides the mediation banner before a collapsible one is
// loaded, and false brings the mediation banner back. The flag is read once, so both uses within a
// call agree.
void ShowBannerAds(bool isCollapsibleBanner) {
  const bool isOnlyCollapsible = HasOnlyCollapsibleBanners();
  RunLocal<State>().isCollapsibleBanner = isCollapsibleBanner || isOnlyCollapsible;
  if (isOnlyCollapsible) {
    if (const auto banners = AdmobMediationController::Instance()) banners->ShowBanner();
  } else if (RunLocal<State>().isCollapsibleBanner) {
    AdManager::Instance()->HideBanner();
    LoadBannerCollab();
  } else {
    AdManager::Instance()->ShowBanner();
    DestroyCollapsibleBanners(false);
  }
}

void HideAllBanner() {
  if (HasOnlyCollapsibleBanners()) {
    if (const auto banners = AdmobMediationController::Instance()) banners->HideBanner();
  } else {
    AdManager::Instance()->HideBanner();
    DestroyCollapsibleBanners(false);
  }
}

// Showing the rectangle removes both kinds of banner. Hiding it asks for a new collapsible view,
// since the old ones were destroyed.
void ShowMRecVisibility(bool state) {
  AdManager::Instance()->ShowMRecVisibility(state);
  if (state) {
    HideBannerCollab();
  } else {
    LoadBannerCollab();
  }
}

// A holder that has gone without letting go holds nothing.
void HoldMRec(Object& holder, bool isHeld) {
  std::vector<Handle<Object>>& holders = RunLocal<State>().mrecHolders;
  // The holder is taken out before it may be added again, so holding twice counts once and a
  // single release is enough. If the settings hold twice and a dialog once, one release by the
  // settings leaves the dialog, and the rectangle stays.
  std::erase_if(holders, [&holder](const Handle<Object>& held) { return !held || held.Get() == &holder; });
  if (isHeld) {
    holders.emplace_back(holder);
    ShowMRecVisibility(true);
  } else if (holders.empty()) {
    ShowMRecVisibility(false);
  }
}

// Goes straight to AdManager, without touching the holders or the banners here.
void ToggleMRecVisibility() { AdManager::Instance()->ToggleMRecVisibility(); }

}  // namespace Halcyra::HalcyraAdManager
