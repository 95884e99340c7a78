/*
 * Runs LivePhone in frames of 0.01 seconds through a subclass that records pulses instead of
 * driving hardware, to check the shake key and vibration patterns frame by frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "hosts/common/LivePhone.h"

namespace Halcyra {
namespace {

using testing::ElementsAre;

class RecordingPhone final : public LivePhone {
 public:
  std::vector<int64_t> pulses;

  bool IsInternetReachable() override { return true; }
  // The sideways acceleration of each frame.
  std::vector<float> Run(int frames) {
    std::vector<float> readings;
    for (; frames > 0; --frames) {
      Step(0.01f);
      readings.push_back(Acceleration().x);
    }
    return readings;
  }

 private:
  void SwitchTorch(bool /*on*/) override {}
  void Pulse(int64_t milliseconds) override { pulses.push_back(milliseconds); }
};

TEST(LivePhoneTest, TheKeyShakesToAndFroAndEvenTheShortestPressCounts) {
  RecordingPhone phone;
  phone.HoldShakeKey(true);
  EXPECT_THAT(phone.Run(3), ElementsAre(3, -3, 3));
  phone.HoldShakeKey(false);
  EXPECT_THAT(phone.Run(1), ElementsAre(0));
  phone.HoldShakeKey(true);
  // Press and release fall between two frames, yet the next frame must still show one jolt.
  phone.HoldShakeKey(false);
  EXPECT_THAT(phone.Run(2), ElementsAre(3, 0));
}

TEST(LivePhoneTest, APatternPlaysOnceOrRepeatsUntilThePhoneRests) {
  // Pauses and pulses alternate, in milliseconds, so only 25 and 45 are pulses. The 0 recorded at
  // the start of each run is not one of them.
  constexpr std::array<int64_t, 4> kPattern{0, 25, 15, 45};
  RecordingPhone phone;
  phone.Vibrator().Vibrate(kPattern, -1);
  phone.Run(100);
  EXPECT_THAT(std::exchange(phone.pulses, {}), ElementsAre(0, 25, 45));

  // Repeating from index 2 gives a cycle of 15 + 45 = 60, so within 22 frames pulses of 45 begin
  // at 40, 100 and 160. Resting adds the final 0 and ends the cycle.
  phone.Vibrator().Vibrate(kPattern, 2);
  phone.Run(22);
  phone.Rest();
  phone.Run(100);
  EXPECT_THAT(phone.pulses, ElementsAre(0, 25, 45, 45, 45, 0));
}

}  // namespace
}  // namespace Halcyra
