/*
 * Feeds a sideways acceleration that flips its sign each frame into a ShakeDetecter and counts the
 * events it raises, to pin down the jolt it needs, the gap between shakes and its adjustment to
 * gravity.
 */
#include "game/foundation/PrefabStorage.h"
#include "game/play/device/ShakeDetecter.h"
#include "game/play/device/ShakeTest.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class ShakeDetecterTest : public EngineTest {
 protected:
  ShakeDetecterTest() {
    detector.ShakeInput.Add([this] { ++shakes; });
    detector.SetUseShakeDetecter(true);
    Wait(1);
  }

  // Returns the number of shakes that were detected meanwhile.
  int Shake(float inG, int frames) {
    shakes = 0;
    for (int frame = 0; frame < frames; ++frame) {
      host.phone.acceleration.x = frame % 2 == 0 ? inG : -inG;
      Step();
    }
    host.phone.acceleration.x = 0;
    return shakes;
  }

  ShakeDetecter& detector = MakeRoot().Add<ShakeDetecter>();
  int shakes = 0;
};

TEST_F(ShakeDetecterTest, NeedsBothTheJoltAndTheGap) {
  EXPECT_EQ(Shake(1.9f, 60), 0);
  // All 60 frames jolt hard enough, but the gap after each counted shake swallows those that
  // follow.
  EXPECT_EQ(Shake(2.2f, 60), 5);

  // With no gap and a threshold of 1, each frame at 1.2 counts and none at 0.9 does.
  detector.SetShakeInputThreshold(0, 1);
  EXPECT_EQ(Shake(1.2f, 60), 60);
  EXPECT_EQ(Shake(0.9f, 60), 0);
}

TEST_F(ShakeDetecterTest, TheGapDoesNotPassWhileTimeStandsStill) {
  GameWorld().clock.timeScale = 0;
  EXPECT_EQ(Shake(3, 60), 1);
}

TEST_F(ShakeDetecterTest, GetsUsedToANewGravityOnlyWhileItIsOn) {
  detector.SetShakeInputThreshold(0, 1);
  // Gravity changes while the detector is off, so 120 frames teach it nothing. Once on, it reports
  // shakes until it has adjusted, and the next 120 frames are quiet.
  detector.SetUseShakeDetecter(false);
  host.phone.acceleration = {0, 1, 0};
  EXPECT_EQ(Shake(0, 120), 0);
  detector.SetUseShakeDetecter(true);
  EXPECT_GT(Shake(0, 120), 0);
  EXPECT_EQ(Shake(0, 120), 0);
}

TEST_F(ShakeDetecterTest, TheTuningAidPutsUpATextForEachShake) {
  MakeRoot().Add<PrefabStorage>();
  auto& aid = MakeRoot().Add<ShakeTest>();
  aid.textPrefabs = {"Text", [](SceneObject&) {}};
  aid.canvasParent = MakeRoot();
  Wait(1);

  Shake(3, 14);
  // Fourteen frames hold the first shake and just one more after the gap.
  EXPECT_EQ(aid.canvasParent->Children().size(), 2);
  EXPECT_THAT(host.diagnostics.LogLines(), testing::Contains(testing::HasSubstr("Shake event detected at time ")));
}

}  // namespace
}  // namespace Halcyra
