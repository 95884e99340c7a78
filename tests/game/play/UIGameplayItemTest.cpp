#include "support/VapePlayTest.h"

namespace Halcyra {
namespace {

using UIGameplayItemTest = VapePlayTest;

TEST_F(UIGameplayItemTest, WhatArrivesAfterPlayHasEndedDoesNothing) {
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
    startWith("2");
    ASSERT_NE(fireButton(), ofFirst);
    startWith(id);
    EXPECT_EQ(fireButton(), ofFirst);
  }
  Play("expect state UiGameplayVape/playerRect children 1");
}

TEST_F(UIGameplayItemTest, ARefillPausesAPressButItsReleaseStillEndsIt) {
  Play("press UiGameplayVape/mobileInput \n wait 1");
  const float lung = VapeScreen().CurrentLung();
  HeldVape().FillUpJuice(true);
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
  Play(R"(wait 0.3
          tap PopupDialogCanvas/btnClose
          expect hidden PopupDialogCanvas/btnClose
          expect lines 1 sound gameplaySoundSub3 once fill_up)");
}

TEST_F(UIGameplayItemTest, AStripCountsAsShutOnceItsNeighbourOrTheEndOfPlayHasShutIt) {
  UIGameplayVape& screen = VapeScreen();
  Play("tap UiGameplayVape/btnOtherSkin \n tap UiGameplayVape/btnBackground");
  EXPECT_TRUE(screen.IsShopOpen() && screen.IsShopBGOpen());
  Play("tap UiGameplayVape/btnJuice \n tap UiGameplayVape/btnTank");
  EXPECT_TRUE(screen.IsShopJuiceOpen() && screen.IsShopTankOpen());
  EXPECT_FALSE(screen.IsShopOpen() || screen.IsShopBGOpen());
  screen.EndGame();
  EXPECT_FALSE(screen.IsShopJuiceOpen() || screen.IsShopTankOpen());
}

TEST_F(UIGameplayItemTest, AScreenOfAnUnknownItemLeadsBackToTheVapesShop) {
  VapeScreen().typeEquipment = static_cast<TypeEquipment>(9);
  VapeScreen().EndGame();
  Play("expect visible ShopVape");
}

}  // namespace
}  // namespace Halcyra
