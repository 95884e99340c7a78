#include "engine/scene/World.h"
#include "game/play/UIGameplayEnergy.h"
#include "game/play/gun/Gun.h"
#include "game/play/vape/UIGameplayVape.h"
#include "game/play/vape/Vape.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

// What the player has left of the item: bullets, energy or juice.
float BulletsLeft() {
  return static_cast<float>(Drive::GetObject("UiGameplayGun").Get<UIGameplayGun>().CurrentGun()->CurrentBullet());
}
float EnergyLeft(const char* screen) { return Drive::GetObject(screen).Get<UIGameplayEnergy>().CurrentEnergy(); }
float JuiceLeft() { return Drive::GetObject("UiGameplayVape").Get<UIGameplayVape>().CurrentVape()->CurrentJuice(); }

struct Item {
  const char* name;
  const char* steps;
  const char* screen;
  float (*left)();
  // Holds the item until it is about to run dry, and presses back with another finger.
  const char* backAsItRunsDry;
  // Makes shakes, or the saber's colour panel, use the item up; none for the vape.
  const char* spendWithoutTouch = nullptr;
};

const Item kItems[] = {
    {"Gun", "gun", "UiGameplayGun", BulletsLeft,
     "press UiGameplayGun/mobileInput \n within 2 state UiGameplayGun/txtBullet text 0 \n tap UiGameplayGun/btnBack",
     "tap UiGameplayGun/SHAKE"},
    {"Saber", "saber", "UiGameplaySaber", [] { return EnergyLeft("UiGameplaySaber"); },
     "press UiGameplaySaber/mobileInput \n within 10 state UiGameplaySaber/imgEnergy fill < 0.08 \n"
     "tap UiGameplaySaber/btnBack",
     "tap UiGameplaySaber/btnColor \n wait 0.5"},
    {"Racket", "racket", "UiGameplayRacket", [] { return EnergyLeft("UiGameplayRacket"); },
     "press UiGameplayRacket/mobileInput \n within 10 state UiGameplayRacket/imgEnergy fill < 0.08 \n"
     "tap UiGameplayRacket/btnBack",
     "tap UiGameplayRacket/SHAKE"},
    // Four breaths leave juice for 0.4 s of drawing.
    {"Vape", "vape", "UiGameplayVape", JuiceLeft,
     "repeat 4 \n press UiGameplayVape/mobileInput \n wait 2.4 \n release \n wait 2.1 \n end \n"
     "press UiGameplayVape/mobileInput \n tap UiGameplayVape/btnBack"},
};

void PrintTo(const Item& item, std::ostream* out) { *out << item.name; }

class PlayScreensTest : public GameTest, public testing::WithParamInterface<Item> {
 protected:
  void SetUp() override {
    Play(std::string("remote config_capping_time_inter_ads 9999 \n include ") + HALCYRA_JOURNEYS + "/steps/" +
         GetParam().steps + ".drive");
  }

  std::string Path(const char* part) const { return std::string(GetParam().screen) + "/" + part; }
  float Left() const { return GetParam().left(); }
  static bool IsDialogUp() { return !GameWorld().FindAll<UI::PopupDialogCanvas>().empty(); }

  void OpenSettings() { Play("tap " + Path("btnSetting") + "\n within 2 touchable uISetting/btnExit \n mark"); }
  void CloseSettings() { Play("tap uISetting/btnExit \n within 2 touchable " + Path("mobileInput")); }
};

// The exit covers play while it fades, and nothing of play comes over the shop after it.
TEST_P(PlayScreensTest, RunningDryAsTheExitBeginsLeavesNoDialog) {
  Play(std::string("mark \n") + GetParam().backAsItRunsDry + "\n wait 1.5 \n release");
  EXPECT_FALSE(IsDialogUp());
  Play("expect lines 0 ad rectangle show \n expect lines 0 sound fxSound once reward");
}

// A finger that was down before the settings came is held there, and play picks it up again afterwards.
TEST_P(PlayScreensTest, AFingerThatStaysDownUnderTheSettingsDoesNothing) {
  Play("press " + Path("mobileInput") + "\n wait 0.5");
  OpenSettings();
  const float left = Left();
  Play("wait 2 \n expect lines 0 vibrate * \n expect lines 0 torch *");
  EXPECT_EQ(Left(), left);
  EXPECT_FALSE(IsDialogUp());

  CloseSettings();
  Play("wait 0.5 \n release");
  EXPECT_LT(Left(), left);
}

INSTANTIATE_TEST_SUITE_P(EveryItem, PlayScreensTest, testing::ValuesIn(kItems),
                         [](const auto& test) { return std::string(test.param.name); });

// The gun and the racket in their shake mode, and the saber lit by its colour panel, which shakes swing.
using UntouchedPlayTest = PlayScreensTest;

TEST_P(UntouchedPlayTest, NeitherShakesNorTheColourPanelReachPlayUnderTheSettings) {
  Play(GetParam().spendWithoutTouch);
  OpenSettings();
  const float left = Left();
  // The racket's flies buzz on, on a channel of their own.
  Play(R"(shake 3 1
          expect lines 0 vibrate *
          expect lines 0 torch *
          expect lines 0 sound gameplaySound *
          expect lines 0 sound gameplaySoundSub3 *)");
  EXPECT_EQ(Left(), left);

  CloseSettings();
  Play("mark \n shake 3 0.5 \n wait 0.2 \n expect line sound gameplaySound* *");
  EXPECT_LT(Left(), left);
}

INSTANTIATE_TEST_SUITE_P(ShakenItems, UntouchedPlayTest, testing::ValuesIn(kItems, kItems + 3),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Halcyra
