/*
 * Checks the player's saved data: the preference keys, the defaults, the wallet's sums and
 * notices, and what happens to values that cannot be read. The store writes to the preferences,
 * and the wallet works on the same store without being handed it, so a change through one is seen
 * through the other. Catalogue lookups are tested here too, and must throw for an entry they do
 * not have.
 */
#include <limits>
#include <set>

#include "engine/storage/Preferences.h"
#include "game/core/DataShopSkin.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/Profile.h"
#include "game/core/levels/HalcyraDataLevel.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using Store = PlayerDataManager;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlayerData : public EngineTest {
 protected:
  Store& store = MakeRoot().Add<Store>();
  Profile wallet;
};

// Saved games rely on these names.
TEST_F(PlayerData, EachValueIsSavedUnderItsOwnKey) {
  store.SetUnlockSkin(TypeEquipment::ELECTRIC_RACKET, 2);
  store.SetUnlockCustom("VapeTank", 10);
  store.SetVideoSkinCount(TypeEquipment::SPECIAL_GUN, 0, 3);
  store.SetKey(4);
  store.SetCurrentIndexRewardEndGame(5);
  store.SetProcessReceiveRewardEndGame(6);
  store.SetNumberWatchDailyVideo(7);
  store.SetNumberWatchVideoSpin(8);
  store.SetFreeSpin(false);
  store.SetTimeLoginSpinFreeWheel("free");
  store.SetTimeLoginSpinVideo("video");
  store.SetTimeLoginOpenGift("gift");

  // A key is a prefix, the name of the kind and the number, joined without a separator. Yes and no
  // are saved as the ints 1 and 0.
  const Preferences::Values expected{{"DataTypeSkinELECTRIC_RACKET2", 1},
                                     {"DataEquipSkinELECTRIC_RACKET", 2},
                                     {"DataTypeCustomVapeTank10", 1},
                                     {"DataNumberWatchVideoSPECIAL_GUN0", 3},
                                     {"KEY", 4},
                                     {"CurrentRewardEndGame", 5},
                                     {"ProcessReceiveEndGame", 6},
                                     {"NumberWatchDailyVideo", 7},
                                     {"NumberWatchVideoSpin", 8},
                                     {"FreeSpin", 0},
                                     {"TimeSpinFreeWheel", "free"},
                                     {"TimeLoginSpinVideo", "video"},
                                     {"TimeLoginOpenGift", "gift"}};
  // Pointee also fails on a null pointer, so a key that was never written fails like a wrong
  // value. The comparison covers the type as well.
  for (const auto& [key, value] : expected) EXPECT_THAT(Prefs().Find(key), testing::Pointee(value)) << key;
}

TEST_F(PlayerData, DefaultsAndOddValues) {
  // The default number of daily videos comes from this setting of the lucky wheel and is not a
  // fixed one.
  store.DataLuckyWheel.NumberSpinDaily = 5;
  EXPECT_EQ(store.GetNumberWatchDailyVideo(), 5);
  EXPECT_EQ(store.GetIdEquipSkin(TypeEquipment::GUN), -1);
  EXPECT_EQ(store.GetMaxLevelReached(), 1);
  EXPECT_TRUE(store.GetFreeSpin());
  EXPECT_TRUE(Store::GetSoundSetting());

  // 2 is neither of the values that are written for a flag. Sound takes it as off, while the free
  // spin and the unlocked skin take it as on.
  for (const char* key : {"SoundSetting", "FreeSpin", "DataTypeSkinGUN0"}) Prefs().SetInt(key, 2);
  EXPECT_FALSE(Store::GetSoundSetting());
  EXPECT_TRUE(store.GetFreeSpin());
  EXPECT_TRUE(store.GetUnlockSkin(TypeEquipment::GUN, 0));
}

TEST_F(PlayerData, TheWalletAnnouncesCoinsAndSingleKeysAndMayGoNegative) {
  std::vector<TypeItem> notices;
  store.actionUITop.Add([&notices](TypeItem type) { notices.push_back(type); });
  // Only the step of exactly one key is announced, so three changes give one Key notice. The sum
  // is 3 + 1 - 1 = 3.
  for (const int keys : {3, 1, -1}) wallet.AddKey(keys, "test");
  // Coins are announced even when they are taken away, and the balance may drop below zero.
  wallet.AddGold(-500, "test");
  EXPECT_THAT(notices, testing::ElementsAre(TypeItem::Key, TypeItem::Coin));
  EXPECT_EQ(wallet.GetKey(), 3);
  EXPECT_EQ(wallet.GetGold(), -500);
}

TEST_F(PlayerData, TheWalletSaturates) {
  for (const int limit : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    // Half the limit plus the whole limit does not fit an int, so the sum has to stop at the limit
    // instead of wrapping to the other sign.
    store.SetGold(limit / 2);
    store.SetKey(limit / 2);
    wallet.AddGold(limit, "test");
    wallet.AddKey(limit, "test");
    EXPECT_EQ(wallet.GetGold(), limit);
    EXPECT_EQ(wallet.GetKey(), limit);
  }
}

TEST_F(PlayerData, ASavedLevelComesBackAndAnUnreadableOneIsFresh) {
  HalcyraDataLevel level;
  level.displayLevel = 7;
  store.SetDataLevel(level);
  EXPECT_EQ(store.GetDataLevel({})->DisplayLevel(), 7);
  // The level saved above was 7, so answering 1 shows that nothing of it is left over once the
  // text cannot be read.
  for (const char* text : {"", "null", "{\"displayLevel\":", "[7]"}) {
    Prefs().SetString("DataLevel", text);
    EXPECT_EQ(store.GetDataLevel({})->DisplayLevel(), 1) << text;
  }
}

TEST_F(PlayerData, RandomSkinsAreDealtOnceEachRound) {
  for (int round = 0; round < 2; ++round) {
    std::set<int> dealt;
    // Fourteen calls that yield fourteen different numbers leave no room for a repeat. The second
    // round shows that the numbers are dealt afresh once they have run out.
    for (int i = 0; i < 14; ++i) dealt.insert(store.GetIdSkinOtherPlayer());
    EXPECT_THAT(dealt, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
  }
}

TEST_F(PlayerData, CataloguesNameWhatTheyLack) {
  // One entry makes 0 the only valid index, so 1 and -1 lie just outside on either side. The icon
  // itself may be null, since only the bounds matter here.
  const DataTextureSkin skins{.gunIcon = {nullptr}};
  EXPECT_THROW(skins.GetIcon(TypeEquipment::GUN, 1), std::out_of_range);
  EXPECT_THROW(skins.GetIcon(TypeEquipment::GUN, -1), std::out_of_range);
  // 9 is cast to a kind the catalogue has no list for, and the error must name the argument and
  // not the index.
  EXPECT_THAT([&] { skins.GetIcon(static_cast<TypeEquipment>(9), 0); },
              ThrowsMessage<std::out_of_range>(HasSubstr("typeEquipment")));
  EXPECT_THAT(
      [] { DataShopSkin().GetDataShop(TypeEquipment::ELECTRIC_RACKET); },
      ThrowsMessage<std::exception>(HasSubstr("Value of type ELECTRIC_RACKET has not been assigned to DataShopSkin")));
}

}  // namespace
}  // namespace Halcyra
