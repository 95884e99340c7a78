/*
 * Feeds finger movements and then fingerless frames to a TurnInertia, and checks that each axis
 * turns, slows and stops on its own.
 */
#include <gtest/gtest.h>

#include "game/play/TurnInertia.h"

namespace Halcyra {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(TurnInertiaTest, FollowsTheFingerAndDiesAwayAfterIt) {
  TurnInertia turn;
  const TurnInertia::Step drag = turn.Follow({0.06f, 3}, kFrame);
  EXPECT_NEAR(drag.x.value(), -600, 0.1f);
  EXPECT_NEAR(drag.y.value(), 10000, 0.1f);

  // x drops to a sixth, from -600 to -100, and has no value a frame later; y starts higher and so
  // lasts longer.
  EXPECT_NEAR(turn.Coast(kFrame).x.value(), -100, 0.1f);
  const TurnInertia::Step slower = turn.Coast(kFrame);
  EXPECT_FALSE(slower.x);
  EXPECT_TRUE(slower.y);
  turn.Coast(kFrame);
  EXPECT_FALSE(turn.Coast(kFrame).y);
}

TEST(TurnInertiaTest, ATremblingFingerTurnsNothing) {
  const TurnInertia::Step drag = TurnInertia().Follow({0.0019f, 0.002f}, kFrame);
  EXPECT_FALSE(drag.x);
  EXPECT_TRUE(drag.y);
}

}  // namespace
}  // namespace Halcyra
