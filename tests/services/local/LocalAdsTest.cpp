/*
 * Plays ads, banners and the consent form in a headless game, and checks which events reach the
 * listeners and in what order. Every listener adds its name to one shared list, so a test loads,
 * shows, taps and closes in simulated time and then compares the list as a whole. Events raised
 * while the game is paused arrive only after it goes on, so it matters at which moment the list is
 * checked.
 */
#include "services/BannerNetwork.h"
#include "services/ConsentService.h"
#include "services/MediationService.h"
#include "support/ServicesTest.h"

namespace Halcyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalAds : public ServicesTest {
 protected:
  void SetUp() override { Launch(); }

  auto Notes(const char* event) {
    // Takes whatever arguments an event brings, so one kind of listener fits them all. It keeps
    // the bare pointer, so the name has to be a literal or outlive the listener.
    return [this, event](const auto&...) { heard.emplace_back(event); };
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  FullScreenAd& LoadRewarded() {
    // The listeners stay on the ad after it was shown, so a test loads the next one through the
    // returned reference instead of calling this again.
    FullScreenAd& ad = Services::Current().mediation.Rewarded();
    ad.loadFailed.Add(Notes("load failed"));
    ad.displayed.Add(Notes("displayed"));
    ad.displayFailed.Add(Notes("display failed"));
    ad.revenuePaid.Add(Notes("revenue"));
    ad.clicked.Add(Notes("clicked"));
    ad.rewardReceived.Add(Notes("reward"));
    ad.dismissed.Add(Notes("dismissed"));
    ad.Load("unit");
    Wait(0.6f);
    return ad;
  }

  Handle<BannerView> LoadBanner() {
    BannerNetwork& network = Services::Current().bannerNetwork;
    const Handle<BannerView> view = network.CreateView("unit", network.AnchoredAdaptiveSize());
    view->loaded.Add(Notes("loaded"));
    view->loadFailed.Add(Notes("load failed"));
    view->impressionRecorded.Add(Notes("impression"));
    view->paid.Add(Notes("paid"));
    view->clicked.Add(Notes("clicked"));
    view->fullScreenContentOpened.Add(Notes("opened"));
    view->fullScreenContentClosed.Add(Notes("closed"));
    // There is no wait here, because some tests have to act before the load is answered.
    view->Load({});
    return view;
  }

  void AskForConsent() {
    ConsentService& consent = Services::Current().consent;
    consent.Update({}, {});
    consent.LoadAndShowFormIfRequired(Notes("answered"));
    Step();
  }

  std::vector<std::string> heard;
};

TEST_F(LocalAds, RewardedAdPausesTheGameAndPaysOnlyAtItsEnd) {
  FullScreenAd& ad = LoadRewarded();
  ad.Show("unit", "placement");
  EXPECT_TRUE(engine->IsGamePaused());
  EXPECT_FALSE(ad.IsReady("unit"));
  Wait(4.8f);
  Tap(OnSystemLayer("TestAd", "btnClose"));
  // The 4.8 seconds and this one together exceed the 5.2 after which the next ad pays, so a reward
  // still counting down after the close would be heard.
  Wait(1);
  EXPECT_FALSE(engine->IsGamePaused());
  EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "revenue", "dismissed"));

  ad.Load("unit");
  Wait(0.6f);
  ad.Show("unit", "placement");
  Wait(5.2f);
  Tap(OnSystemLayer("TestAd", "Card"));
  // The ad still pauses the game, so nothing has been heard yet, though it was displayed, watched
  // to its end and tapped.
  EXPECT_THAT(heard, IsEmpty());
  Tap(OnSystemLayer("TestAd", "btnClose"));
  Step();
  EXPECT_THAT(heard, ElementsAre("displayed", "revenue", "reward", "clicked", "dismissed"));
}

TEST_F(LocalAds, SecondFullScreenAdFailsInsteadOfReplacingTheFirst) {
  FullScreenAd& interstitial = Services::Current().mediation.Interstitial();
  // Nobody listens to this ad, so all that is heard below comes from the rewarded one. The wait in
  // LoadRewarded covers this load too.
  interstitial.Load("unit");
  FullScreenAd& rewarded = LoadRewarded();
  interstitial.Show("unit", {});
  rewarded.Show("unit", {});
  local->CloseAd();
  Step();
  EXPECT_THAT(heard, ElementsAre("display failed"));
  EXPECT_FALSE(engine->IsGamePaused());
}

TEST_F(LocalAds, BannerViewReportsItsWholeLife) {
  const Handle<BannerView> view = LoadBanner();
  Wait(0.6f);
  Tap(OnSystemLayer("TestCollapsible", "Card"));
  local->CloseAd();
  view->Hide();
  EXPECT_FALSE(IsShown("TestCollapsible"));
  view->Show();
  Step();
  EXPECT_TRUE(IsShown("TestCollapsible"));
  EXPECT_THAT(heard, ElementsAre("loaded", "impression", "paid", "clicked", "opened", "closed"));
}

TEST_F(LocalAds, DestroyedViewSendsNothingEvenIfItsEventsAreQueued) {
  LoadBanner()->Destroy();
  const Handle<BannerView> queued = LoadBanner();
  {
    // The load finishes during the pause, so its events are still queued when the view is
    // destroyed. The end of the block lets the game go on, and they would be heard then.
    const Engine::PauseHold pause = engine->PauseGame();
    Wait(0.6f);
    ASSERT_TRUE(IsShown("TestCollapsible"));
    queued->Destroy();
  }
  Wait(1);
  EXPECT_FALSE(queued);
  EXPECT_FALSE(IsShown("TestCollapsible"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LocalAds, RefusalIsRememberedAndStopsBothAdServices) {
  conditions.consent = ConsentAnswer::Ask;
  AskForConsent();
  EXPECT_THAT(heard, IsEmpty());
  Tap(OnSystemLayer("ConsentForm", "btnRefuse"));
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("answered"));

  Launch();
  AskForConsent();
  EXPECT_FALSE(IsShown("ConsentForm"));
  LoadBanner();
  LoadRewarded();
  // The form is not shown again, but its callback still comes. Then the banner and the rewarded ad
  // both fail to load.
  EXPECT_THAT(heard, ElementsAre("answered", "load failed", "load failed"));
}

TEST_F(LocalAds, APlayerUnderTheAgeOfConsentGetsNoAdsWhateverWasAnswered) {
  conditions.consent = ConsentAnswer::Ask;
  AskForConsent();
  Tap(OnSystemLayer("ConsentForm", "btnAccept"));
  Step();
  ASSERT_TRUE(Services::Current().consent.CanRequestAds());

  Launch();
  ConsentService& consent = Services::Current().consent;
  consent.Update({.isUnderAgeOfConsent = true}, {});
  Step();
  EXPECT_FALSE(consent.CanRequestAds());
  // Neither the acceptance from the first launch nor this setting outweighs the age.
  conditions.consent = ConsentAnswer::Granted;
  EXPECT_FALSE(consent.CanRequestAds());
}

}  // namespace
}  // namespace Halcyra
