/*
 * Plays the racket game through scripts and takes hold of the flies and the racket to place or
 * stop them. It checks where flies go, what a zap kills, where the effects appear and how the
 * settings suspend a zap held by a finger. Fly targets are compared in the racket's own space,
 * where the head is centred near (0, 375).
 */
#include <algorithm>
#include <set>

#include "game/play/racket/Fly.h"
#include "game/play/racket/Racket.h"
#include "game/play/racket/UIGameplayRacket.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

class FlyTest : public GameTest {
 protected:
  void SetUp() override { Play("include " HALCYRA_JOURNEYS "/steps/racket.drive"); }

  static UIGameplayRacket& RacketScreen() { return Get<UIGameplayRacket>("UiGameplayRacket"); }
  static Racket& Held() { return *RacketScreen().CurrentRacket(); }
  Fly& NextFly() {
    // The wait is needed before front(), which must not be called on an empty list.
    Play("within 5 visible UiGameplayRacket/Fly");
    return *RacketScreen().CurrentFlies().front();
  }
};

TEST_F(FlyTest, ItWandersAroundTheHeadWithoutGettingStuckOnATarget) {
  const Fly& fly = NextFly();
  EXPECT_GT(fly.Owner().LocalPosition().x, 750);
  std::set<long> depths;
  for (int leg = 0; leg < 60; ++leg) {
    const Vec3 target = fly.TargetEnemy();
    const Vec3 spot = Held().Owner().ToLocal(target);
    EXPECT_TRUE((Rect{{-720, -720}, {720, 1080}}.Contains(spot)));
    // Wandering targets stay at least 330 from the middle of the head, while FlyToRacket below
    // aims within 270 of it.
    EXPECT_GE(glm::distance(Vec2(spot), Vec2(0, 375)), 330);
    depths.insert(std::lround(spot.z));
    for (int frame = 0; fly.TargetEnemy() == target; ++frame) {
      // 240 waits of 0.016 seconds allow 3.84 seconds for a leg; a fly stuck on its target would
      // never change it.
      ASSERT_LT(frame, 240) << "leg " << leg;
      Play("wait 0.016");
    }
  }
  EXPECT_THAT(depths, testing::ElementsAre(-275, -250, -200, 275));
}

TEST_F(FlyTest, TheMeshKillsAtEveryDepthAndTheEffectsAppearInFront) {
  for (const float depth : {275.0f, -200.0f, -275.0f}) {
    SCOPED_TRACE(depth);
    RacketScreen().StartGame();
    Fly& fly = NextFly();
    // At speed 0 the fly stays where it is put, so the tap meets it at a known spot.
    fly.flySpeed = 0;
    fly.Owner().SetLocalPosition({100, 400, depth});
    Play("wait 0.1 \n mark \n tap UiGameplayRacket/mobileInput \n expect lines 1 sound * once zap_*");
    EXPECT_TRUE(RacketScreen().CurrentFlies().empty());

    const SceneObject& smoke = Drive::GetObject("UiGameplayRacket/SmokeFx");
    EXPECT_LT(glm::distance(smoke.LocalPosition(), Vec3(100, 400, -250)), 0.1f);
    EXPECT_NEAR(smoke.LocalScale().x, 400, 100);
    EXPECT_NEAR(Drive::GetObject("UiGameplayRacket/ZapFx").LocalScale().x, 80, 20);
  }
}

// A finger held under the settings leaves the racket dark, and it zaps again once they close.
TEST_F(FlyTest, AZapHeldUnderTheSettingsWaitsForThem) {
  Fly& fly = NextFly();
  fly.flySpeed = 0;
  Play(R"(press UiGameplayRacket/mobileInput
          wait 0.1
          expect visible UiGameplayRacket/imgBtnFireCoat
          mark
          tap UiGameplayRacket/btnSetting
          within 2 touchable uISetting/btnExit)");
  // The finger has been down since before the settings opened. The fly is put on the mesh only
  // now, so it has to live through the pause and die once the coat is lit again, without a new
  // press.
  fly.Owner().SetLocalPosition({100, 400, 275});
  const auto isAlive = [&] { return std::ranges::count(RacketScreen().CurrentFlies(), Handle<Fly>(fly)) == 1; };
  Play("wait 0.5 \n expect hidden UiGameplayRacket/imgBtnFireCoat \n expect line sound gameplaySound stop");
  EXPECT_TRUE(isAlive());

  Play("tap uISetting/btnExit \n wait 0.2 \n expect visible UiGameplayRacket/imgBtnFireCoat \n release");
  EXPECT_FALSE(isAlive());
}

TEST_F(FlyTest, AFlyCanBeSentToTheHeadAndASparkPutOnIt) {
  Fly& fly = NextFly();
  fly.FlyToRacket();
  const Vec3 spot = Held().Owner().ToLocal(fly.TargetEnemy());
  EXPECT_LE(glm::distance(spot, Vec3(0, 375, -275)), 270);

  Held().SpawnZapFx();
  const Vec3 spark = Drive::GetObject("UiGameplayRacket/parentFx/ZapFx").LocalPosition();
  EXPECT_LE(glm::length(Vec2(spark)), 270);
  EXPECT_NEAR(spark.z, -100, 0.1f);
}

}  // namespace
}  // namespace Halcyra
