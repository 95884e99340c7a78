/*
 * Checks the behaviour that play screens share, using the vape's screen as the example. The tests
 * mix scripted touches with direct calls into the screen, because some events, such as running
 * empty twice or exiting twice, have to arrive in the same frame. Many of the checks are about
 * late arrivals: an ad, a dialog, a prompt or a turn that was begun in one state and completes in
 * another.
 */
#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/scene/World.h"
#include "game/screens/popups/PopupRateGame.h"
#include "support/VapePlayTest.h"

namespace Halcyra {
namespace {

using UIGameplayItemTest = VapePlayTest;

TEST_F(UIGameplayItemTest, WhatArrivesAfterPlayHasEndedDoesNothing) {
  // Running empty and both exits arrive before a single frame has passed. The lobby music must
  // still start just once, and neither the dialog nor the refill count may follow from the empty
  // report.
  VapeScreen().OnEnergyOver();
  VapeScreen().OnClickExitGame();
  VapeScreen().OnClickExitGame();
  Play(R"(wait 1.1
          expect lines 1 sound bgMusic loop lobby_*
          expect hidden PopupDialogCanvas
          expect line ad rectangle hide
          expect pref NumberReload unset
          include )" HALCYRA_JOURNEYS R"(/steps/use_first_vape.drive
          tap UiGameplayVape/btnBoostEnergy)");
  // Play ends while the ad is still up, so the reward is reported but must not start a refill,
  // whose sound would give it away.
  VapeScreen().EndGame();
  Play(R"(ad finish
          wait 0.1
          expect line ad rewarded reward *
          expect lines 0 sound gameplaySoundSub3 once fill_up)");
}

TEST_F(UIGameplayItemTest, AnEquippedSkinOutsideTheCataloguePlaysTheFirst) {
  const auto fireButton = [] { return Drive::GetObject("UiGameplayVape/FireButton").LocalPosition(); };
  const auto startWith = [this](const std::string& id) {
    Play("pref DataEquipSkinVAPE " + id);
    VapeScreen().StartGame();
  };
  const Vec3 ofFirst = fireButton();
  for (const char* id : {"-1", "6"}) {
    // Skin 2 has its fire button elsewhere. Starting with it before each bad id moves the button
    // away, so a match afterwards can't be left over from the start before.
    startWith("2");
    ASSERT_NE(fireButton(), ofFirst);
    startWith(id);
    EXPECT_EQ(fireButton(), ofFirst);
  }
  // After all these starts only one model may be left under the rectangle, so each start has to
  // remove the one before.
  Play("expect state UiGameplayVape/playerRect children 1");
}

TEST_F(UIGameplayItemTest, ARefillPausesAPressButItsReleaseStillEndsIt) {
  Play("press UiGameplayVape/mobileInput \n wait 1");
  const float lung = VapeScreen().CurrentLung();
  HeldVape().FillUpJuice(true);
  // The finger is still down here, yet the lung must not move while the juice refills.
  Play("wait 0.2");
  EXPECT_EQ(VapeScreen().CurrentLung(), lung);
  Play(R"(release
          mark
          wait 0.2
          expect lines 0 vibrate *
          expect hidden UiGameplayVape/imgBtnFireCoat)");
}

TEST_F(UIGameplayItemTest, RunningEmptyTwiceLeavesOneDialogAndOneRefill) {
  VapeScreen().OnEnergyOver();
  VapeScreen().OnEnergyOver();
  // A second dialog would still show its close button after this one tap, and a second refill
  // would add another fill_up line.
  Play(R"(wait 0.3
          tap PopupDialogCanvas/btnClose
          expect hidden PopupDialogCanvas/btnClose
          expect lines 1 sound gameplaySoundSub3 once fill_up)");
}

TEST_F(UIGameplayItemTest, AStripCountsAsShutOnceItsNeighbourOrTheEndOfPlayHasShutIt) {
  UIGameplayVape& screen = VapeScreen();
  // The strips work in pairs: skins and backgrounds may be open together, as may juices and tanks,
  // but opening the second pair shuts the first.
  Play("tap UiGameplayVape/btnOtherSkin \n tap UiGameplayVape/btnBackground");
  EXPECT_TRUE(screen.IsShopOpen() && screen.IsShopBGOpen());
  Play("tap UiGameplayVape/btnJuice \n tap UiGameplayVape/btnTank");
  EXPECT_TRUE(screen.IsShopJuiceOpen() && screen.IsShopTankOpen());
  EXPECT_FALSE(screen.IsShopOpen() || screen.IsShopBGOpen());
  screen.EndGame();
  EXPECT_FALSE(screen.IsShopJuiceOpen() || screen.IsShopTankOpen());
}

// The angle away from the unturned pose, about whatever axis, so 0 means that the model is home.
float DegreesTurned(const SceneObject& model) { return glm::degrees(glm::angle(model.LocalRotation())); }

// Rotate mode reads the raw touches, which lie under whatever covers play too.
TEST_F(UIGameplayItemTest, OnlyADragOnPlayTurnsTheItem) {
  const SceneObject& model = Drive::GetObject("UiGameplayVape/playerRect").Child(0);
  Play(R"(tap UiGameplayVape/btnRotate
          tap UiGameplayVape/btnSetting
          within 2 touchable uISetting/btnExit
          drag uISetting/Title 300 200 0.5
          wait 1)");
  EXPECT_LT(DegreesTurned(model), 0.01f);

  Play(R"(tap uISetting/btnExit
          within 2 touchable UiGameplayVape/mobileInput
          drag UiGameplayVape/mobileInput 300 200 0.5)");
  EXPECT_GT(DegreesTurned(model), 5);
}

// Leaving rotate mode turns the item back, unless the player enters it again and drags before it is home.
TEST_F(UIGameplayItemTest, EnteringRotateModeAgainEndsTheTurnBack) {
  const SceneObject& model = Drive::GetObject("UiGameplayVape/playerRect").Child(0);
  Play(R"(tap UiGameplayVape/btnRotate
          drag UiGameplayVape/mobileInput 300 200 0.5
          wait 1
          tap UiGameplayVape/btnRotate
          wait 0.6)");
  EXPECT_LT(DegreesTurned(model), 0.01f);

  // The turn back gets home within 0.6 s, as checked above, so 0.1 s leaves it under way when
  // rotate mode is entered again. The last wait is longer than the whole turn back, which would
  // have brought the model home had it kept running.
  Play(R"(tap UiGameplayVape/btnRotate
          drag UiGameplayVape/mobileInput 300 200 0.5
          wait 1
          tap UiGameplayVape/btnRotate
          wait 0.1
          tap UiGameplayVape/btnRotate
          drag UiGameplayVape/mobileInput 300 200 0.3
          wait 1)");
  EXPECT_GT(DegreesTurned(model), 5);
}

// The prompt waits a moment after the sixth refill. Back, tapped meanwhile, hides play only after its fade, and the
// prompt must not then come over the shop.
TEST_F(UIGameplayItemTest, TheRatePromptStaysAwayOncePlayIsLeft) {
  // Starting from 5, the refill that follows the closed dialog is the sixth. ShowRate is already 1
  // before any prompt is up, so it can't tell whether one appeared, and the test looks for the
  // prompt itself.
  Play(R"(pref NumberReload 5
          include )" HALCYRA_JOURNEYS R"(/steps/empty_vape.drive
          tap PopupDialogCanvas/btnClose
          expect pref ShowRate 1
          tap UiGameplayVape/btnBack
          wait 1.5
          expect visible ShopVape)");
  EXPECT_TRUE(GameWorld().FindAll<UI::PopupRateGame>().empty());
}

TEST_F(UIGameplayItemTest, AScreenOfAnUnknownItemLeadsBackToTheVapesShop) {
  // 9 matches no known item, so EndGame has to fall back to a shop of its own choice.
  VapeScreen().typeEquipment = static_cast<TypeEquipment>(9);
  VapeScreen().EndGame();
  Play("expect visible ShopVape");
}

}  // namespace
}  // namespace Halcyra
