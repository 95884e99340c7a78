#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

bool IsAnyLoopSounding() {
  const SoundManager& sound = *SoundManager::Instance();
  for (const auto& channel :
       {sound.gameplaySound, sound.gameplaySoundSub1, sound.gameplaySoundSub2, sound.gameplaySoundSub3}) {
    if (channel->IsLooping()) return true;
  }
  return false;
}

#define STEPS HALCYRA_JOURNEYS "/steps/"

struct Case {
  const char* name;
  const char* screen;
  // Launches, and leaves play lighting the torch, sounding a loop, or both.
  const char* play;
  // Covers play, in the frame that the check follows.
  const char* cover;
  // What comes back once the cover has gone.
  const char* uncover;
  bool isLoopBack;
};

// The breath's flicker and the racket's hold zap toggle the torch every second frame, so each case covers play in a
// frame in which it would have been lit.
const Case kCases[] = {
    {"BreathOutUnderTheSettings", "UiGameplayVape",
     "include " STEPS "vape.drive \n press UiGameplayVape/mobileInput \n wait 2 \n release \n within 0.2 torch on",
     "tap UiGameplayVape/btnSetting", "tap uISetting/btnExit \n within 0.2 torch on", false},
    {"DrawUnderTheSettings", "UiGameplayVape",
     "include " STEPS
     "vape.drive \n press UiGameplayVape/mobileInput \n wait 1.5 \n expect line sound * loop suck_loop",
     "tap UiGameplayVape/btnSetting", "tap uISetting/btnExit \n wait 0.1", true},
    {"HoldZapUnderTheSettings", "UiGameplayRacket",
     "include " STEPS "racket.drive \n press UiGameplayRacket/mobileInput \n wait 0.5 \n within 0.2 torch on",
     "tap UiGameplayRacket/btnSetting", "tap uISetting/btnExit \n within 0.2 torch on", true},
    {"LitSaberUnderTheSettings", "UiGameplaySaber",
     "include " STEPS "saber.drive \n press UiGameplaySaber/mobileInput \n wait 0.5 \n expect torch on",
     "tap UiGameplaySaber/btnSetting", "tap uISetting/btnExit \n expect torch on", true},
    // The colour button asks for an interstitial before its panel lights the saber, and the ad pauses the game.
    {"SaberLitUnderTheNoticeOfAnAdBreak", "UiGameplaySaber",
     "remote config_capping_time_inter_ads 1 \n include " STEPS "lobby.drive \n tap UiMainLobby/btnShopSaber \n"
     "within 2 touchable ShopSaber/Item_0/USE \n tap ShopSaber/Item_0/USE \n"
     "within 2 touchable UiGameplaySaber/mobileInput \n wait 1.5",
     "tap UiGameplaySaber/btnColor \n expect visible PopupAdNotiBreak \n expect line sound * play saber_start",
     "within 3 line ad interstitial show * \n ad close \n expect torch on", true},
    // The watchdog looks every 10 s, so the first look after the connection came back is known to the frame, and the
    // gun fires in AUTO until then.
    {"ShotFlashUnderTheFreeze", "UiGameplayGun",
     "include " STEPS "gun.drive \n tap UiGameplayGun/AUTO \n network off \n within 11 visible PopupNoInternet/Panel \n"
     "network on \n within 2 hidden PopupNoInternet/Panel \n wait 9.3 \n press UiGameplayGun/mobileInput \n"
     "network off",
     "within 1 visible PopupNoInternet/Panel", "network on \n within 2 hidden PopupNoInternet/Panel \n release", false},
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class PlayCoverTest : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  void ExpectDarkAndQuiet() {
    Play(std::string("expect torch off \n expect hidden ") + GetParam().screen + "/flashFrontScreen");
    EXPECT_FALSE(IsAnyLoopSounding());
  }
};

TEST_P(PlayCoverTest, PlayGoesDarkAndQuietAsTheCoverComesAndBackAfter) {
  Play(GetParam().play);
  Play(GetParam().cover);
  ExpectDarkAndQuiet();
  Play("mark \n wait 1 \n expect lines 0 torch on \n expect lines 0 vibrate *");
  ExpectDarkAndQuiet();

  Play(GetParam().uncover);
  EXPECT_EQ(IsAnyLoopSounding(), GetParam().isLoopBack);
}

INSTANTIATE_TEST_SUITE_P(Covers, PlayCoverTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The colour panel keeps the saber lit with no finger, through whatever pauses the game.
TEST_F(GameTest, ASaberLitByItsColourPanelHasItsTorchBackAfterAPause) {
  Play("include " STEPS "saber.drive \n tap UiGameplaySaber/btnColor \n wait 0.5 \n expect torch on");
  Play("background 5 \n expect torch on");
  Play("tap UiGameplaySaber/btnBoostEnergy \n expect line ad rewarded show * \n ad finish \n expect torch on");
}

// Both land on play that is going on and uncovered, and wait until it is.
TEST_F(GameTest, TheEmptyReportAndTheRatePromptWaitOutTheSettings) {
  Play("pref NumberReload 5 \n include " STEPS
       "gun.drive \n press UiGameplayGun/mobileInput \n"
       "within 2 state UiGameplayGun/txtBullet text 0 \n release \n tap UiGameplayGun/btnSetting \n wait 1 \n"
       "expect absent PopupDialogCanvas");
  Play(
      "tap uISetting/btnExit \n within 0.5 touchable PopupDialogCanvas/btnClose \n"
      "expect state PopupDialogCanvas/text text Out of Bullet!");

  Play(
      "tap PopupDialogCanvas/btnClose \n wait 0.3 \n tap UiGameplayGun/btnSetting \n wait 1 \n"
      "expect absent PopupRateGame");
  Play("tap uISetting/btnExit \n within 0.5 touchable PopupRateGame/btnNoThanks \n expect pref ShowRate 1");
}

// The settings' Rate Us may open the prompt while the refill's is waiting, and one prompt is enough.
TEST_F(GameTest, ARatePromptSeenWhileTheRefillsWaitsIsNotShownAgain) {
  Play("pref NumberReload 5 \n include " STEPS
       "gun.drive \n press UiGameplayGun/mobileInput \n"
       "within 2 state UiGameplayGun/txtBullet text 0 \n release \n within 0.5 touchable PopupDialogCanvas/btnClose");
  Play(
      "tap PopupDialogCanvas/btnClose \n wait 0.2 \n tap UiGameplayGun/btnSetting \n tap uISetting/btnRateUs \n"
      "within 0.5 touchable PopupRateGame/btnNoThanks \n wait 1 \n tap PopupRateGame/btnNoThanks \n wait 1 \n"
      "expect hidden PopupRateGame");
}

// The dialog may come over the settings from elsewhere, and closing it must not take their rectangle away.
TEST_F(GameTest, TheRectangleStaysWhileEitherOfItsHoldersShows) {
  LaunchToLobby();
  Play("tap UiMainLobby/btnSetting \n within 1 line ad rectangle show*");
  UI::PopupDialogCanvas::Instance()->Show("No Video!");
  Play("mark \n tap PopupDialogCanvas/btnClose \n wait 0.5 \n expect lines 0 ad rectangle hide*");
  Play("tap uISetting/btnExit \n expect line ad rectangle hide*");
}

}  // namespace
}  // namespace Halcyra
