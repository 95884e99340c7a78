/*
 * Checks small shared helpers one by one: wait objects, clock texts, day changes, random draws,
 * angles and rectangle sizes. The tests do not depend on each other. The one on dates sets the
 * host's clock and takes a frame before it compares, and those on random draws repeat them many
 * times.
 */
#include <set>

#include "engine/core/DateTime.h"
#include "game/foundation/HalcyraExtensions.h"
#include "game/foundation/Helper.h"
#include "game/foundation/UIUlti.h"
#include "game/foundation/Yielders.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace HalcyraExtensions;
using Helpers = EngineTest;

TEST_F(Helpers, WaitsAreSharedByHundredthsWithHalvesGoingToTheEvenOne) {
  EXPECT_EQ(&Yielders::Get(0.304f), &Yielders::Get(0.3f));
  // 0.305f is stored a little above 0.305, so it is no true half and goes up to 31 hundredths.
  // 0.125f is exact, and its 12.5 goes to the even 12.
  EXPECT_EQ(&Yielders::Get(0.305f), &Yielders::Get(0.31f));
  EXPECT_EQ(&Yielders::Get(0.125f), &Yielders::Get(0.12f));
  EXPECT_NE(&Yielders::Get(0.3f), &Yielders::Get(0.31f));
}

TEST_F(Helpers, ClockTexts) {
  EXPECT_EQ(Helper::FormatTime(0, 9), "00:09");
  EXPECT_EQ(Helper::FormatTime(125, 10), "125:10");
  EXPECT_EQ(Helper::FormatTime(9, 59, true), "09M 59S");
}

TEST_F(Helpers, ANewDayBeginsAtMidnight) {
  host.clocks.now = DateTime::Parse("2030-03-01 00:00:00").value();
  Step();
  // The date counts, not the hours passed: one minute before midnight is already another day. Text
  // that is no date counts as a new day, while a later date does not.
  for (const char* earlier : {"2030-02-28 23:59:00", "", "yesterday"})
    EXPECT_TRUE(Helper::CheckNewDay(earlier)) << earlier;
  EXPECT_FALSE(Helper::CheckNewDay("2030-03-02 00:00:00"));

  host.clocks.now = DateTime::Parse("2030-03-01 23:59:58").value();
  Step();
  EXPECT_FALSE(Helper::CheckNewDay("2030-03-01 00:01:00"));
}

TEST_F(Helpers, AGoldRewardIsFrom100To249) {
  std::set<int> drawn;
  // With 150 values and even draws, 5000 of them miss a given end with a chance of about e^-33.
  for (int i = 0; i < 5000; ++i) drawn.insert(Helper::GetRandomGoldReward());
  EXPECT_EQ(*drawn.begin(), 100);
  EXPECT_EQ(*drawn.rbegin(), 249);
}

TEST_F(Helpers, AnglesStayBelowAFullTurn) {
  for (const float angle : {0.0f, 90.0f, 200.0f, 359.0f}) {
    EXPECT_NEAR(GetAngleFromVector(GetVectorFromAngle(angle)), angle, 0.001f);
  }
  EXPECT_EQ(GetAngleFromVector(Vec3(0)), 0);
  // Such a tiny negative angle plus 360 rounds to exactly 360 in single precision, so adding a
  // turn is not enough to stay below it.
  EXPECT_LT(GetAngleFromVector({1, 0, -1e-9f}), 360);
}

TEST_F(Helpers, ARandomPointLiesInItsBoxAndIsExactOnAFlatSide) {
  const Bounds box{{0.1f, -7.3f, 2.9f}, {0.1f, 0.7f, 2.9f}};
  for (int i = 0; i < 1000; ++i) {
    const Vec3 point = RandomPoint(box);
    ASSERT_EQ(point.x, 0.1f);
    ASSERT_EQ(point.z, 2.9f);
    ASSERT_TRUE(point.y >= -7.3f && point.y <= 0.7f) << point.y;
  }
}

TEST_F(Helpers, ADeckIsDealtWholeAndAnEmptyOneThrows) {
  for (const bool retainsOrder : {false, true}) {
    std::vector<std::string> deck{"a", "b", "c", "d", "e"};
    std::vector<std::string> dealt;
    while (!deck.empty()) {
      dealt.push_back(GetRandomAndRemove(deck, retainsOrder));
      EXPECT_TRUE(!retainsOrder || std::is_sorted(deck.begin(), deck.end()));
    }
    Shuffle(dealt);
    EXPECT_THAT(dealt, testing::UnorderedElementsAre("a", "b", "c", "d", "e"));
    EXPECT_ANY_THROW(GetRandom(deck));
    EXPECT_ANY_THROW(GetRandomAndRemove(deck));
  }
}

TEST_F(Helpers, AStretchedRectangleIsResizedAboutItsPivot) {
  SceneObject& parent = MakeRoot();
  parent.SetSizeDelta({400, 200});
  SceneObject& child = parent.AddChild("Child");
  // With the pivot in a corner, a resize about the centre would move it and fail the last check.
  child.SetPivot({0, 1});
  child.Stretch({10, 10, 10, 10});
  const Vec3 pivot = child.Position();
  UIUlti::SetSize(child, {50, 60});
  EXPECT_EQ(child.Size(), Vec2(50, 60));
  EXPECT_EQ(child.Position(), pivot);
}

}  // namespace
}  // namespace Halcyra
