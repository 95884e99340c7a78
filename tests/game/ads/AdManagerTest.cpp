/*
 * Drives the whole game through scripted steps and calls the ad managers directly in between. The
 * scripts then check which ad lines were logged and which test ads are on screen. Consent and the
 * time since launch decide whether a request gets through, so each test first brings the game to
 * the consent form or the lobby.
 */
#include "game/ads/AdManager.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/PlayerDataManager.h"
#include "services/AttributionService.h"
#include "services/Services.h"
#include "services/local/LocalServices.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

using Ads = GameTest;
using ShowType = AdEnums::ShowType;

TEST_F(Ads, RequestsBeforeInitDoNothing) {
  Play("consent ask \n wait 3 \n expect visible ConsentForm");
  AdManager& facade = *AdManager::Instance();
  EXPECT_FALSE(facade.ShowAd("early", ShowType::INTERSTITIAL));
  EXPECT_FALSE(facade.ShowBanner());
  EXPECT_EQ(facade.ShowAdsReward({}, "early"), RewardAdStatus::NoVideoNoInterstitialReward);
  facade.ShowAOA();
  HalcyraAdManager::ShowMRecVisibility(true);
  HalcyraAdManager::LoadBannerCollab();
  // The rectangle and the banner asked for too early must not be remembered. The caption ending in
  // 1 shows that the banner loaded after consent is counted as the first.
  Play(R"(wait 1
          expect lines 0 ad *
          tap ConsentForm/btnAccept
          within 7 visible TestCollapsible
          expect state TestCollapsible/txtCaption text */1
          expect hidden TestRectangle)");
}

TEST_F(Ads, TheMediationIsToldThePlayerByTheAttributionIdWhenItStarts) {
  Play("consent ask \n wait 3 \n expect visible ConsentForm");
  const LocalServices& services = player.Game().GetServices();
  // The id is empty while the form is open and is there shortly after consent, so it is handed
  // over at the start of the mediation and not before.
  EXPECT_EQ(services.MediationUserId(), "");
  Play("tap ConsentForm/btnAccept \n wait 0.1");
  const std::string id = Services::Current().attribution.DeviceId();
  EXPECT_THAT(id, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(services.MediationUserId(), id);
}

TEST_F(Ads, TwoRequestsShareOneNoticeAndTheLaterPlacement) {
  LaunchToLobby();
  // Right after launch the capping time still runs, so the request is refused and must not leave
  // its placement behind.
  HalcyraAdManager::ShowInterstitial("capped");
  EXPECT_EQ(HalcyraAdManager::PlacementInter(), "");

  Play("clock 30");
  HalcyraAdManager::ShowInterstitial("first");
  Play("wait 1");
  // The ad has to show within 1.05 s of this call, so the notice keeps running from the first
  // request and is not started again. The line count proves that no second ad follows.
  HalcyraAdManager::ShowInterstitial("second");
  Play("within 1.05 line ad interstitial show second \n ad close \n wait 5 \n expect lines 1 ad interstitial show *");
}

TEST_F(Ads, KindsWithoutAnAdShowNothing) {
  LaunchToLobby();
  AdManager& facade = *AdManager::Instance();
  int closings = 0;
  // NO_AD counts as a success and runs the closing callback before it returns. The count below
  // stays at 1.
  EXPECT_TRUE(facade.ShowAd("none", ShowType::NO_AD, {}, [&closings] { ++closings; }, {}, {}));
  EXPECT_TRUE(facade.IsInterstitialLoaded(ShowType::MRECAD));
  for (const ShowType type : {ShowType::BANNER, ShowType::MRECAD, ShowType{9}}) EXPECT_FALSE(facade.ShowAd("", type));
  EXPECT_EQ(closings, 1);
  Play("expect lines 0 ad *");
}

// A rewarded ad that failed is already waiting to be tried again, and an interstitial that failed would be too.
TEST_F(Ads, MissingRewardedAdAsksForAnInterstitial) {
  // This has to be set before the launch, because the first rewarded load happens on the way to
  // the lobby.
  Play("ads rewarded no-fill");
  LaunchToLobby();
  EXPECT_FALSE(AdManager::Instance()->IsReady());
  // The single ad line is an interstitial load, so asking IsReady did not start another rewarded
  // load.
  Play("expect lines 1 ad * \n expect line ad interstitial load");
}

// Without consent every load fails. However often the game asks meanwhile, one chain of retries carries on, and it
// keeps its waits of 2, 4, 8, 16, 32 and then 64 s.
TEST_F(Ads, RequestsWhileNoneIsLoadedJoinTheOneRetryChain) {
  Play("consent refused");
  LaunchToLobby();
  Play("clock 30 \n mark");
  // Every trip asks again while nothing is loaded. If a request began a chain of its own, there
  // would be far more than five loads of each kind.
  for (int trip = 0; trip < 20; ++trip) {
    Play("include " HALCYRA_JOURNEYS "/steps/visit-settings.drive \n wait 3");
    EXPECT_FALSE(AdManager::Instance()->IsInterstitialLoaded(ShowType::VIDEO_REWARD));
  }
  Play(R"(wait 64
          expect lines 5 ad interstitial load
          expect lines 5 ad rewarded load
          within 1 next ad interstitial load)");
}

TEST_F(Ads, TestSettingPaysWithoutAnAd) {
  LaunchToLobby();
  PlayerDataManager::Instance()->IsTest = true;
  bool isPaid = false;
  // The reward is paid inside the call, so no step is needed before the check.
  EXPECT_EQ(HalcyraAdManager::ShowAdsReward([&isPaid] { isPaid = true; }, "free"), RewardAdStatus::ShowVideoReward);
  EXPECT_TRUE(isPaid);
  Play("expect lines 0 ad *");
}

TEST_F(Ads, FifthBannerDestroysTheThreeOldest) {
  LaunchToLobby();
  // The launch has already loaded the first banner, so counting starts at 2. Four banners may
  // exist together, and the fifth request hides three at once.
  for (int request = 2; request <= 4; ++request) HalcyraAdManager::LoadBannerCollab();
  Play("wait 1 \n expect lines 0 ad collapsible hide");
  HalcyraAdManager::LoadBannerCollab();
  Play("expect lines 3 ad collapsible hide \n expect state TestCollapsible/txtCaption text */1");
  Play("wait 1 \n expect state TestCollapsible/txtCaption text */2");

  HalcyraAdManager::HideAllBanner();
  Play("expect hidden TestCollapsible \n mark");
  // Of five banners three were destroyed, so two are left to be shown again. The mark above keeps
  // earlier lines out of the count, and the plain banner stays hidden.
  HalcyraAdManager::ShowBannerAds(false);
  Play("expect lines 2 ad collapsible show \n expect hidden TestBanner");
}

}  // namespace
}  // namespace Halcyra
