/*
 * Checks that the wheel, the chest popup, the milestones and the end-of-game screens give what
 * they show, once, and nothing where no reward is due. Each test launches to the lobby, opens a
 * screen or fetches it by name, and compares the stored preferences with what is on display. Where
 * a test changes the wheel's data, it does so before opening the wheel, which lays out its slots
 * from them.
 */
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/rewards/ForceBar.h"
#include "game/screens/rewards/ItemFreeReward.h"
#include "game/screens/rewards/LuckyWheel.h"
#include "game/screens/rewards/PopupRewardEndGame.h"
#include "game/screens/rewards/RewardLuckyWheel.h"
#include "game/screens/rewards/UiLose.h"
#include "game/screens/rewards/UiWin.h"
#include "support/GameTest.h"

namespace Halcyra::UI {
namespace {

// Racket 2, given at a count of 3, or 400 coins in its place once it is owned.
constexpr RewardEndGame kRacket{TypeEquipment::ELECTRIC_RACKET, 2, 3, 400};

class RewardScreensTest : public GameTest {
 protected:
  void SetUp() override { LaunchToLobby(); }

  static PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

  LuckyWheel& OpenWheel() {
    Play("open wheel \n wait 0.5");
    return Get<LuckyWheel>("LuckyWheel");
  }
};

TEST_F(RewardScreensTest, TheWheelPaysWhatStandsUprightUnderThePointer) {
  LuckyWheel& wheel = OpenWheel();
  const Vec3 pointer = Drive::GetObject("LuckyWheel/Pointer").Position();
  const auto distanceTo = [pointer](const Handle<RewardLuckyWheel>& slot) {
    return glm::distance(slot->iconReward->Owner().Position(), pointer);
  };

  std::set<std::string> prizes;
  // The prize is random, so the spins go on until each piece has won, with 100 as the limit.
  // Counting by amount works only while no two pieces pay the same.
  for (int spin = 0; spin < 100 && prizes.size() < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++spin) {
    // Starting from zero makes the balance after the spin equal to that spin's prize.
    Store().SetGold(0);
    wheel.StartRotateWheel(true);
    Play("wait 1");
    // A second start, one second into the spin, must neither pay again nor upset the result: the
    // balance has to match a single prize.
    wheel.StartRotateWheel(true);
    Play("wait 2");

    // The winner is found from positions on the screen, as a player would see it, and not from the
    // wheel's own idea of where it stopped.
    const auto nearest = std::min_element(wheel.listItemRewards.begin(), wheel.listItemRewards.end(),
                                          [&](const auto& a, const auto& b) { return distanceTo(a) < distanceTo(b); });
    const Text& amount = *(*nearest)->txtNumberCoin;
    ASSERT_EQ(std::to_string(Store().GetGold()), amount.text);
    EXPECT_NEAR(amount.Owner().Position().x, pointer.x, 1e-3);
    EXPECT_NEAR(wheel.listItemRewards.front()->iconReward->Owner().Up().y, 1, 1e-3);
    prizes.insert(amount.text);
  }
  EXPECT_EQ(prizes.size(), LuckyWheel::NUMBER_PIECE_OF_WHEEL);
}

TEST_F(RewardScreensTest, AVapeOnTheWheelIsWonOnceAndThenTurnsIntoCoins) {
  // All slots are made alike, so the outcome does not depend on where the wheel stops: vape skin 2
  // at first, and 70 coins once that skin is owned.
  for (auto& slot : Store().DataLuckyWheel.ListDataRewrds) slot = {TypeGift::PET, 2, 0, 70};
  Play("pref DataTypeSkinVAPE2 0");
  LuckyWheel& wheel = OpenWheel();
  EXPECT_EQ(wheel.listItemRewards.front()->iconReward->sprite, Store().DataTextureSkin.vapeIcon.at(2));
  // Winning the skin equips it without touching the gold. From then on the slot shows its coin
  // amount, because the skin can't be won twice.
  Play(R"(expect hidden LuckyWheel/Item_0/txtNumberCoin
          tap LuckyWheel/btnFreeSpin
          wait 3
          expect pref DataEquipSkinVAPE 2
          expect pref GOLD unset
          expect visible LuckyWheel/Item_0/txtNumberCoin)");
  wheel.StartRotateWheel(true);
  Play("wait 3 \n expect pref GOLD 70");
}

TEST_F(RewardScreensTest, AVideoThatPaysAfterItsScreenHasClosedGivesNothing) {
  LuckyWheel& wheel = OpenWheel();
  Play("tap LuckyWheel/btnVideoSpin");
  // The screen closes while its video is still running, so the reward arrives with nobody left to
  // take it.
  wheel.Show(false);
  // The single key is spent on Item_0, so a count of 0 at the end shows that the chest's video has
  // added none.
  Play(R"(ad finish
          wait 4
          expect pref NumberWatchDailyVideo 3
          pref KEY 1
          open chests
          wait 0.5
          tap PopupChestKey/Item_0/btnChest
          tap PopupChestKey/btnVideo)");
  Get<UICanvas>("PopupChestKey").Show(false);
  // The two logged rewards prove that both videos did pay; that nothing was given is due to the
  // closed screens.
  Play("ad finish \n expect lines 2 ad rewarded reward* \n expect pref KEY 0");
}

TEST_F(RewardScreensTest, AMilestoneGivesItsSkinOnceTheSpinsReachIt) {
  ItemFreeReward& marker = *OpenWheel().listItemFreeSpin.front();
  // One spin short of the milestone the skin stays locked and the icon visible. At 3, Init itself
  // unlocks the skin, hides the icon and changes the background.
  for (const int spins : {2, 3}) {
    Store().SetNumberWatchVideoSpin(spins);
    marker.Init(kRacket);
    const bool isReached = spins == kRacket.NumberWin;
    EXPECT_EQ(Store().GetUnlockSkin(kRacket.Type, kRacket.Id), isReached);
    EXPECT_EQ(marker.icon->Owner().IsActiveSelf(), !isReached);
    EXPECT_EQ(marker.imgBg->sprite, marker.listSprBg.at(isReached ? 0 : 1));
  }
  EXPECT_EQ(marker.Owner().AnchoredPosition(), Vec2(226.5f, 10));
}

TEST_F(RewardScreensTest, TheForceBarReadsTheNearestSegment) {
  auto& bar = Get<ForceBar>("UiWin/forceBar");
  bar.values = {1, 2, 3, 4, 5};
  // The cases fit segments 160 wide: 159 is still in the first, 160 opens the second, and 400 /
  // 160 = 2.5 lies in the third. Positions beyond either end read as the first or last value.
  const std::pair<float, int> cases[] = {{-50, 1}, {0, 1}, {159, 1}, {160, 2}, {400, 3}, {800, 5}, {5000, 5}};
  for (const auto& [x, value] : cases) {
    bar.handle->SetAnchoredX(x);
    EXPECT_EQ(bar.GetValue(), value) << "at " << x;
  }
}

TEST_F(RewardScreensTest, TheWinScreenCountsAWinWithoutUsingUpTheRatingRequest) {
  auto& screen = Get<UiWin>("UiWin");
  screen.Show(true);
  screen.SetupRewardEndGame();
  // One win out of three shows as 33%. The rating preference has to stay unset, so that the
  // request can still come later.
  Play(R"(wait 1
          expect visible UiWin/txtProcessReward
          expect state UiWin/txtProcessReward text 33%
          expect pref ProcessReceiveEndGame 1
          expect pref showRate unset)");
}

TEST_F(RewardScreensTest, AGrantedSkipClosesTheLoseScreenInAMoment) {
  Play("open lose");
  auto& screen = Get<UiLose>("UiLose");
  screen.OnReward();
  // The screen closes between 0.15 and 0.25 seconds after the grant, not at once.
  Play("wait 0.15 \n expect visible UiLose \n within 0.1 hidden UiLose");

  // The next lost game is not closed by the skip of the last one.
  Play("open lose");
  screen.OnReward();
  // The screen reopens 0.1 seconds after the grant, before the delayed close is due. By the time
  // of the check, 0.4 seconds after it, a close left pending would have hidden the new screen.
  Play("wait 0.1 \n open lose \n wait 0.3 \n expect visible UiLose");
}

TEST_F(RewardScreensTest, TheRewardPopupPaysForAVideoButNotForAClaim) {
  auto& popup = Get<PopupRewardEndGame>("PopupRewardEndGame");
  const auto open = [&](TypeDialogReward layout) {
    popup.Show(true);
    popup.Init(kRacket, layout);
  };

  open(TypeDialogReward::END_GAME);
  popup.ActiveReward();
  Play("expect visible PopupRewardEndGame/objParentRewards");
  popup.OnRewardedVideo();
  // The repeated call must do nothing. If it counted, it would find the racket already owned and
  // pay the 400 coins instead, and GOLD would no longer be unset.
  popup.OnRewardedVideo();
  Play("expect pref DataEquipSkinELECTRIC_RACKET 2 \n expect pref GOLD unset");

  // The racket is owned by now, so the same reward is offered as coins.
  open(TypeDialogReward::END_GAME);
  Play("expect state PopupRewardEndGame/txtCoinReplace text +400");
  popup.OnRewardedVideo();

  open(TypeDialogReward::LUCKY_WHEEL);
  // The 400 coins come from the video just above; a claim that paid as well would make them 800.
  Play(R"(wait 0.5
          expect hidden PopupRewardEndGame/txtCoinReplace
          expect hidden PopupRewardEndGame/btnClose
          tap PopupRewardEndGame/btnClaim
          expect pref GOLD 400
          expect pref CurrentRewardEndGame 3)");
}

}  // namespace
}  // namespace Halcyra::UI
