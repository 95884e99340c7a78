/*
 * Drives the static torch and vibration calls against the test host's phone and checks what
 * reached it. The torch level cases build an Engine themselves for each operating system text,
 * while the others run on the engine of their fixture. Preferences changed in mid-test have to
 * take effect at the next call.
 */
#include "engine/storage/Preferences.h"
#include "game/play/device/Flashlight.h"
#include "game/play/device/Vibration.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using Ultilities::Flashlight;

using TorchLevelTest = HostTest;

TEST_F(TorchLevelTest, OnlyAPhoneOfAKnownAndRecentLevelHasATorch) {
  // The number after "API-" decides: 23 is enough and 22 is not. Text without a number there, or
  // without the marker, means no torch rather than an error.
  const std::pair<const char*, bool> cases[] = {{"Android OS 13 / API-33 (x)", true},
                                                {"API-23", true},
                                                {"API-22", false},
                                                {"API-xy", false},
                                                {"API-", false},
                                                {"Linux", false}};
  for (const auto& [system, hasTorch] : cases) {
    host.phone.operatingSystem = system;
    const Engine engine(host.GetPlatform());
    Flashlight::LedON();
    EXPECT_EQ(host.phone.IsTorchOn(), hasTorch) << system;
    Flashlight::LedOFF();
  }
}

using PhoneServiceTest = EngineTest;

TEST_F(PhoneServiceTest, SwitchingTheTorchMindsTheFlashSetting) {
  for (const bool isOn : {true, false, true}) {
    Flashlight::SwitchFlash();
    EXPECT_EQ(host.phone.IsTorchOn(), isOn);
  }
  // Three presses have left the torch lit, so the first press with the setting at 0 must put it
  // out and the second must not light it again.
  Prefs().SetInt("FlashSetting", 0);
  for (int press = 0; press < 2; ++press) {
    Flashlight::SwitchFlash();
    EXPECT_FALSE(host.phone.IsTorchOn());
  }
}

TEST_F(PhoneServiceTest, OnlyATimedVibrationMindsTheVibrationSetting) {
  std::vector<int64_t> pulses;
  host.phone.vibrated.Add([&pulses](int64_t milliseconds) { pulses.push_back(milliseconds); });
  Vibration::Vibrate(35);
  Prefs().SetInt("VibrationSetting", 0);
  Vibration::Vibrate(75);
  Vibration::Vibrate();
  // Exactly two entries for three calls show that the 75 was dropped; Ne(75) accepts whatever
  // length the untimed call uses.
  EXPECT_THAT(pulses, testing::ElementsAre(35, testing::Ne(75)));
}

TEST_F(PhoneServiceTest, AFailingServiceIsLoggedAndCostsNothingElse) {
  host.phone.isBroken = true;
  Flashlight::LedON();
  Vibration::Vibrate(35);
  EXPECT_THAT(host.diagnostics.LogLines(),
              testing::ElementsAre(testing::HasSubstr("torch failed"), testing::HasSubstr("vibrator failed")));
}

}  // namespace
}  // namespace Halcyra
