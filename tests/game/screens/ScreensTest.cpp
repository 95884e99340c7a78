/*
 * Covers the interface around the games: the fade and its callbacks, the gold counter, the shops
 * and the settings. Tests call the controller or the wallet directly and then step time with
 * scripts. Preferences that the lobby should start from are written before it is launched.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/screens/UiController.h"
#include "game/screens/settings/UISetting.h"
#include "game/screens/shops/ItemSkinShop.h"
#include "game/screens/shops/ShopCharacter.h"
#include "support/GameTest.h"

namespace Halcyra::UI {
namespace {

using Screens = GameTest;

TEST_F(Screens, TheFadeCallsBackBeforeAndAfterItsHold) {
  LaunchToLobby();
  // The callback passed first runs last: "before" comes 0.2 to 0.3 seconds in, and "after" about 2
  // seconds later, when the hold is over.
  Hub().ShowLoadingPanelMidBack([this] { player.Print("after"); }, [this] { player.Print("before"); }, 2);
  Play(R"(wait 0.2
          expect lines 0 before
          within 0.1 line before
          wait 1.95
          expect lines 0 after
          within 0.1 line after)");
}

TEST_F(Screens, TheFadeLiftsEvenIfItsCallbackFails) {
  LaunchToLobby();
  Hub().ShowLoadingPanel([] { Fail("broken"); });
  EXPECT_ANY_THROW(Play("wait 1"));
  // The exception leaves through the frame that ran the callback, yet the fade must still finish,
  // or its panel would go on blocking the lobby's touches.
  Play("within 0.3 touchable UiMainLobby/btnShopVape");
}

TEST_F(Screens, AnUnknownItemStartsNoFade) {
  LaunchToLobby();
  // The type is refused before the fade begins; otherwise the panel would cover the lobby with no
  // game to follow.
  EXPECT_THROW(Hub().StartGame(static_cast<TypeEquipment>(5)), std::out_of_range);
  Play("expect hidden fadingPanel");
}

TEST_F(Screens, TheGoldCounterGoesOnFromWhereItHadGot) {
  Play("pref GOLD 5000");
  LaunchToLobby();
  const auto shown = [] { return std::stoi(Get<Text>("txtGold").text); };
  Profile& wallet = GameManager::Instance()->Profile();
  wallet.AddGold(1000, "test");
  Play("wait 0.1");
  const int reached = shown();
  EXPECT_THAT(reached, testing::AllOf(testing::Gt(5000), testing::Lt(6000)));

  // The balance is now 5000 + 1000 - 6000 = 0, but one frame later the text may only be a little
  // below the number reached. A counter that jumped to 6000 first, or straight to 0, would fail.
  wallet.AddGold(-6000, "test");
  player.Step();
  EXPECT_THAT(shown(), testing::AllOf(testing::Gt(4000), testing::Lt(reached)));
  Play("wait 0.3 \n expect state txtGold text 0");

  wallet.AddKey(1, "test");
  Play("wait 0.1 \n expect state transCoin scale-x 1");
}

TEST_F(Screens, ALockedCardOffersVideosBeforeASpinAndASpinBeforeCoins) {
  using enum TypeUnlockSkin;
  const std::pair<TypeUnlockSkin, std::string> cases[] = {
      {COIN | SPIN | VIDEO, "UNLOCK_BY_VIDEO"}, {COIN | SPIN, "SPIN"}, {COIN, "UNLOCK_BY_COIN"}, {NONE, ""}};
  LaunchToLobby();
  Play("pref DataTypeSkinGUN0 0");
  auto& card = Get<Shop::ItemSkinShop>("ShopGun/Item_0");
  for (const auto& [ways, expected] : cases) {
    card.Init({.typeUnlock = ways}, *Hub().ShopGun, TypeEquipment::GUN);
    // Joining the names of all active buttons also catches a second button left on by the case
    // before.
    std::string offered;
    for (const Handle<Button>& button : card.listBtnBehavior) {
      if (button->Owner().IsActiveSelf()) offered += button->Owner().name;
    }
    EXPECT_EQ(offered, expected);
  }
}

// The reload must neither throw nor create a card.
TEST_F(Screens, AShopThatWasNeverConfiguredHasNothingToReload) {
  LaunchToLobby();
  Hub().ShopRacket->ReloadLayout(TypeEquipment::ELECTRIC_RACKET);
  Play("expect absent ShopRacket/Item_0");
}

TEST_F(Screens, EachSwitchShowsItsOwnSetting) {
  for (const std::string name : {"Music", "Sound", "Vibration", "Flash", "FlashScreen"}) {
    // Each round restarts the game so that the lobby comes up with this one setting off; the tap
    // then has to change the picture at once, with no frame in between.
    Play("restart \n pref " + name + "Setting 0");
    LaunchToLobby();
    Play("tap UiMainLobby/btnSetting \n wait 0.3");
    const Image& image = Get<Image>("uISetting/img" + name);
    EXPECT_EQ(image.sprite, Hub().uISetting->spriteOff) << name;
    Play("tap uISetting/btn" + name);
    EXPECT_EQ(image.sprite, Hub().uISetting->spriteOn) << name;
  }
}

}  // namespace
}  // namespace Halcyra::UI
