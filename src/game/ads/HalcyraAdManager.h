// The front through which screens ask for ads:
//
//   HalcyraAdManager::ShowInterstitial(Helper::inter_exit_game);
//   HalcyraAdManager::ShowAdsReward({this, &UIGameplayVape::OnBoosted}, placement);
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "game/ads/AdEnums.h"

namespace Halcyra {
class Object;
}

namespace Halcyra::HalcyraAdManager {

void Init();

// Shows the ad-break notice and then the ad, unless interstitials are capped or none is ready.
void ShowInterstitial(std::string_view placement);
void ShowInterstitialCapping(bool condition, const Action& resetCallback, std::string_view placement);
// Shows the interstitial at once, under the latest placement that passed the capping test.
void ShowInter();
const std::string& PlacementInter();

// Tells the player if no ad can be shown.
RewardAdStatus ShowAdsReward(Action onRewarded, std::string_view placement, bool isAutoLog = true);
// The message for a request that showed no ad; nothing for one that did.
void ExplainRefusal(RewardAdStatus status);

void LoadBannerCollab();
void HideBannerCollab();
void ShowBannerMediation();
void ShowBannerAds(bool isCollapsibleBanner);
void HideAllBanner();

// The rectangle takes the banners' place while it is shown.
void ShowMRecVisibility(bool state);
// The rectangle shows for as long as any of its holders asks for it: the settings and the dialog may stand over each
// other, and the one that closes first must not take it from the other. The last one to let go brings the banners back.
void HoldMRec(Object& holder, bool isHeld);
void ToggleMRecVisibility();

}  // namespace Halcyra::HalcyraAdManager
