/*
 * Feeds a FramePacer the times of simulated display refreshes and checks how many game frames it
 * calls due: the average rate, the steadiness and what follows a stall. The jitter comes from a
 * fixed seed, so runs repeat exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "hosts/common/FramePacer.h"

namespace Halcyra {
namespace {

constexpr int kGameRate = 60;
constexpr float kJitterSeconds = 0.001f;

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplay) {
  constexpr int kSeconds = 100;
  for (const double displayRate : {20.0, 30.0, 50.0, 60.0, 75.0, 90.0, 120.0, 144.0}) {
    FramePacer pacer;
    Random random(1);
    int frames = 0;
    for (int refresh = 0; refresh < displayRate * kSeconds; ++refresh) {
      frames += pacer.TakeDueFrames(refresh / displayRate + random.Float(-kJitterSeconds, kJitterSeconds), kGameRate);
    }
    // At 20 Hz each refresh has to yield three frames on average, at 144 Hz only 5 in 12.
    EXPECT_NEAR(static_cast<double>(frames) / kSeconds, kGameRate, 0.25) << displayRate << " Hz";
  }
}

TEST(FramePacerTest, NeverStuttersOnADisplayOfNearlyItsRateOrTwiceThat) {
  // At 59.94 Hz, 10000 refreshes last 166.8 seconds, in which a strict 60 a second would owe 10
  // extra frames. The pacer must follow the display instead.
  for (const auto& [displayRate, refreshesPerFrame] : {std::pair(59.94, 1), {60.1, 1}, {119.88, 2}}) {
    FramePacer pacer;
    Random random(1);
    for (int refresh = 0; refresh < 10000; ++refresh) {
      const double now = refresh / displayRate + random.Float(-kJitterSeconds, kJitterSeconds);
      ASSERT_EQ(pacer.TakeDueFrames(now, kGameRate), refresh % refreshesPerFrame == 0 ? 1 : 0) << displayRate << " Hz";
    }
  }
}

TEST(FramePacerTest, DropsTheTimeOfAStall) {
  FramePacer pacer;
  pacer.TakeDueFrames(0, kGameRate);
  // Five seconds would owe 300 frames; those above the limit are forgotten, not handed out later.
  EXPECT_EQ(pacer.TakeDueFrames(5, kGameRate), FramePacer::kMaxFramesAtOnce);
  EXPECT_EQ(pacer.TakeDueFrames(5, kGameRate), 0);
  pacer.Restart();
  EXPECT_EQ(pacer.TakeDueFrames(60, kGameRate), 1);
}

}  // namespace
}  // namespace Halcyra
