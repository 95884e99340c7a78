/*
 * Plays scripted taps in the item strips of the vape screen to check how a locked item is opened:
 * by a rewarded video, or free of charge for the first tank and the first juice. The scripts lock
 * items through preferences, have the strip refreshed, and then compare badges, ad log and
 * preferences after each step.
 */
#include <fmt/format.h>

#include "game/play/strips/ShopGameplay.h"
#include "support/VapePlayTest.h"

namespace Halcyra {
namespace {

// The game owns every entry from its launch on, so these tests lock some by hand.
using LockedRowTest = VapePlayTest;

TEST_F(LockedRowTest, ALockedSkinWearsTheBadgeUntilAVideoHasPaidForIt) {
  // In these preferences 0 is locked and 1 is owned. The lock is written before the reload, so
  // that the cards are laid out from it.
  Play("pref DataTypeSkinVAPE2 0");
  VapeScreen().shopSkin->ReloadLayoutForSkin(TypeEquipment::VAPE);
  // A video that is closed early must change nothing: the badge stays and skin 0 stays equipped.
  // Only the second, finished video both unlocks skin 2 and equips it.
  Play(R"(tap UiGameplayVape/btnOtherSkin
          wait 0.5
          expect state UiGameplayVape/shopSkin/rectContentShop children 6
          expect hidden UiGameplayVape/shopSkin/Item_1/iconAds
          tap UiGameplayVape/shopSkin/Item_2
          expect line ad rewarded show reward_shop_ingame_VAPE
          ad close
          wait 1
          expect visible UiGameplayVape/shopSkin/Item_2/iconAds
          expect pref DataEquipSkinVAPE 0
          tap UiGameplayVape/shopSkin/Item_2
          ad finish
          within 0.1 hidden UiGameplayVape/shopSkin/Item_2/iconAds
          expect pref DataTypeSkinVAPE2 1
          expect pref DataEquipSkinVAPE 2)");
}

TEST_F(LockedRowTest, TheFirstLockedTankOrJuiceIsFreeAndTheOthersThenNeedAVideo) {
  for (const std::string kind : {"Tank", "Juice"}) {
    // Two items are locked because the free one changes the other: Item_2 has no badge while the
    // free try is open, and gets one as soon as Item_1 has used it. Each kind keeps its own
    // TryFree preference, so the tank's gift does not use up the juice's.
    Play(fmt::format("pref DataTypeCustomVape{0}1 0 \n pref DataTypeCustomVape{0}2 0", kind));
    Get<ShopGameplay>("UiGameplayVape/shop" + kind).CheckAllShowAdCustom();
    Play(fmt::format(R"(mark
                        tap UiGameplayVape/btn{0}
                        wait 1
                        expect hidden UiGameplayVape/shop{0}/Item_2/iconAds
                        tap UiGameplayVape/shop{0}/Item_1
                        expect lines 0 ad rewarded show *
                        expect pref DataTypeCustomVape{0}1 1
                        expect pref TryFree{0} 1
                        expect hidden UiGameplayVape/shop{0}/Item_1/iconAds
                        expect visible UiGameplayVape/shop{0}/Item_2/iconAds
                        tap UiGameplayVape/shop{0}/Item_2
                        expect line ad rewarded show reward_shop_ingame_Vape{0}
                        expect pref DataTypeCustomVape{0}2 0
                        ad finish
                        within 0.1 pref DataTypeCustomVape{0}2 1
                        expect hidden UiGameplayVape/shop{0}/Item_2/iconAds)",
                     kind));
  }
}

using SkinStripTest = VapePlayTest;

TEST_F(SkinStripTest, RefusesAnUnknownItemByTheNameOfItsField) {
  try {
    // The enum has no such value, so the cast is the way to get a bad type into the call.
    VapeScreen().shopSkin->ReloadLayoutForSkin(static_cast<TypeEquipment>(9));
    ADD_FAILURE() << "it was built";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "currentType is out of range: 9");
  }
}

}  // namespace
}  // namespace Halcyra
