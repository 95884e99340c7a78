/*
 * Drives the offer popup through scripted play and direct calls to the UI hub. A preference of 0
 * marks an item as locked and 1 as owned, so each test decides what a search can find by writing
 * preferences first. A search either puts up an offer or takes the last one down, and a finished
 * ad sets the offered item's preference to 1.
 */
#include <fmt/core.h>

#include "game/play/PopupSuggest.h"
#include "game/play/vape/Tank.h"
#include "game/screens/UiController.h"
#include "support/VapePlayTest.h"

namespace Halcyra {
namespace {

using PopupSuggestTest = VapePlayTest;

struct LockedEntry {
  const char* key;
  const char* name;
};

constexpr std::array kVapeEntries{LockedEntry{"DataTypeSkinVAPE3", "VAPE"},
                                  LockedEntry{"DataTypeCustomVapeTank2", "TANK"},
                                  LockedEntry{"DataTypeCustomVapeJuice4", "JUICE"}};

// The first search of each pass must find nothing, which holds because the pass before left its
// entry at 1. Eight searches in a row must then name the one locked entry, so a pick that only
// sometimes found it would fail here.
TEST_F(PopupSuggestTest, TheSearchFindsTheVapesOneLockedEntryAndTheRewardIsSavedEvenAfterPlay) {
  for (const bool endsPlay : {false, true}) {
    for (const LockedEntry& entry : kVapeEntries) {
      SCOPED_TRACE(entry.key);
      VapeScreen().StartGame();
      Play(fmt::format(R"(open suggest
                          expect hidden popupSuggest
                          pref {} 0
                          repeat 8
                            open suggest
                            expect visible popupSuggest/imgIconSmall
                            expect state popupSuggest/textTitle text YOU HAVE*A NEW {}
                          end
                          wait 1
                          tap popupSuggest/btnVideo)",
                       entry.key, entry.name));
      if (endsPlay) VapeScreen().EndGame();
      Play(fmt::format("ad finish \n expect hidden popupSuggest \n expect pref {} 1", entry.key));
    }
  }
}

TEST_F(PopupSuggestTest, APaidTankGoesOntoTheVape) {
  const Handle<Tank> before = HeldVape().currentTank;
  VapeScreen().isShowingSuggest = true;
  Play("pref DataTypeCustomVapeTank2 0 \n open suggest \n tap popupSuggest/btnVideo \n ad finish");
  EXPECT_NE(HeldVape().currentTank.Get(), nullptr);
  // The handle turns empty once its tank is destroyed, so the old tank must be gone and not just
  // replaced.
  EXPECT_FALSE(before);
  EXPECT_FALSE(VapeScreen().isShowingSuggest);
}

// The second search finds nothing, for the same item or for one without offers.
TEST_F(PopupSuggestTest, ASearchThatFindsNothingTakesDownTheLastOffer) {
  UI::UiController& hub = UI::Hub();
  for (const TypeEquipment item : {TypeEquipment::VAPE, TypeEquipment::LIGHT_SABER}) {
    SCOPED_TRACE(ToString(item));
    Play(
        "pref DataTypeCustomVapeTank2 0 \n open suggest \n expect visible popupSuggest \n pref DataTypeCustomVapeTank2 "
        "1");
    // Set by hand, so that the check below shows the failed search clearing it, even when the
    // search is for the saber.
    VapeScreen().isShowingSuggest = true;
    hub.ShowPopupSuggest(*hub.PlayScreenOf(item), item);
    Play("expect hidden popupSuggest");
    EXPECT_FALSE(VapeScreen().isShowingSuggest);
  }
}

TEST_F(PopupSuggestTest, GunsAreOfferedButSpecialGunsAndSabersAreNot) {
  Play("pref DataTypeSkinGUN1 0 \n pref DataTypeSkinSPECIAL_GUN1 0 \n pref DataTypeSkinLIGHT_SABER1 0");
  UI::UiController& hub = UI::Hub();
  hub.popupSuggest->OnBackPressed();  // It has no screen yet.
  // The two refused types come first, while no offer is up, so a hidden popup means that they
  // opened none.
  for (const TypeEquipment item : {TypeEquipment::SPECIAL_GUN, TypeEquipment::LIGHT_SABER, TypeEquipment::GUN}) {
    hub.ShowPopupSuggest(*hub.PlayScreenOf(item), item);
    EXPECT_EQ(hub.popupSuggest->IsShow(), item == TypeEquipment::GUN);
  }
  Play("expect visible popupSuggest/imgIconGun \n expect state popupSuggest/textTitle text YOU HAVE*A NEW GUN");
}

}  // namespace
}  // namespace Halcyra
