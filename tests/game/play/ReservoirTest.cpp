/*
 * Runs a Reservoir's refills as routines on a component and steps time to check the level, the
 * ratio and the empty reports. The normal capacity is 500 and the boost doubles it, so a boosted
 * refill aims at 1000.
 */
#include "game/play/Reservoir.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class ReservoirTest : public EngineTest {
 protected:
  ReservoirTest() {
    tank.changed = [this](float value) { ratio = value; };
    tank.Reset(500, 2);
    tank.Set(0);
    // Set last, so that the emptying Set(0) above is not counted.
    tank.emptied = [this] { ++emptyReports; };
  }

  void Refill(bool isBoost) { owner.StartRoutine(tank.FillUp(owner, 1, isBoost)); }

  Component& owner = MakeRoot().Add<Component>();
  Reservoir tank;
  float ratio = -1;
  int emptyReports = 0;
};

TEST_F(ReservoirTest, ClampsAndReportsEverySetThatLeavesNothing) {
  tank.Set(900);
  EXPECT_EQ(tank.Level(), 500);
  EXPECT_EQ(ratio, 1);
  EXPECT_EQ(emptyReports, 0);

  tank.Set(-5);
  tank.Set(0);
  EXPECT_EQ(ratio, 0);
  EXPECT_EQ(emptyReports, 2);
}

TEST_F(ReservoirTest, RefillsAtASpeedSetByItsTargetAndNotByTheGap) {
  struct Case {
    float from;
    bool isBoost;
    float to;
    float seconds;
  };
  Step();
  // The speed is the target per second: 250 to 500 takes 250 / 500 = 0.5 s, and 300 to 1000 takes
  // 700 / 1000 = 0.7 s.
  for (const Case& refill : {Case{0, false, 500, 1}, {250, false, 500, 0.5f}, {300, true, 1000, 0.7f}}) {
    tank.Reset(500, 2);
    tank.Set(refill.from);
    Refill(refill.isBoost);
    Wait(refill.seconds - 0.05f);
    EXPECT_TRUE(tank.IsFillingUp()) << refill.from;
    Wait(0.05f);
    EXPECT_FALSE(tank.IsFillingUp()) << refill.from;
    EXPECT_EQ(tank.Level(), refill.to);
  }
}

TEST_F(ReservoirTest, ABoostDuringARefillGoesOnAfterInputHasReturned) {
  Refill(false);
  Refill(true);
  // Together the refills add 1500 a second, so the normal one ends at 500 after a third of a
  // second. The boost goes on alone at 1000 a second and stands near 567 here.
  Wait(0.4f);
  EXPECT_FALSE(tank.IsFillingUp());
  EXPECT_LT(tank.Level(), 600);
  Wait(0.5f);
  EXPECT_EQ(tank.Level(), 1000);
}

TEST_F(ReservoirTest, ARefillThatLosesItsBoostEndsAtTheNormalCapacityEvenWhileDraining) {
  Refill(true);
  tank.ClearBoost();
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    tank.Set(tank.Level() - 1);
  }
  EXPECT_FALSE(tank.IsFillingUp());
  // At 1 a frame, falling from 500 to below 450 takes more than fifty frames without a refill.
  EXPECT_LT(tank.Level(), 450);
}

TEST_F(ReservoirTest, ARefillThatStandsStillAtNothingDoesNotReportEmpty) {
  GameWorld().clock.timeScale = 0;
  Step();
  Refill(false);
  Step(3);
  EXPECT_EQ(tank.Level(), 0);
  EXPECT_EQ(emptyReports, 0);
}

}  // namespace
}  // namespace Halcyra
