/*
 * Starts tweens on a scene object or an opacity group, steps simulated time, and compares the
 * value reached with one worked out by hand. Tweens that set no ease are three quarters of the way
 * at half their time, which several expected numbers rely on.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class TweenTest : public EngineTest {
 protected:
  SceneObject& object = MakeRoot();
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyEvenWhileInactive) {
  object.SetActive(false);
  Tweens::AnchoredX(object, 0.1f, 1).SetDelay(1);
  Wait(0.5f);
  // The move falls within the delay, so the tween starts from 100.1. Half a second into its run it
  // has covered 75 of the 100 units, which leaves 25.1.
  object.SetAnchoredX(100.1f);
  Wait(1);
  EXPECT_NEAR(object.AnchoredPosition().x, 25.1f, 0.01f);
  Wait(0.5f);
  EXPECT_EQ(object.AnchoredPosition().x, 0.1f);
}

TEST_F(TweenTest, EndsOnceAtItsEndTimeEvenWhenKeptForAReplay) {
  int completions = 0;
  Tweens::AnchoredX(object, 10, 0.25f).SetEase(Ease::Linear).SetReusable().OnComplete([&] { ++completions; });
  Wait(0.25f - HeadlessHost::kFrameSeconds);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.AnchoredPosition().x, 10);

  // A finished tween that is kept for a replay must not go on writing its end value, so the 0 has
  // to stay.
  object.SetAnchoredX(0);
  Wait(0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.AnchoredPosition().x, 0);
}

TEST_F(TweenTest, KillingIsPerTargetAndDoesNotComplete) {
  auto& group = object.Add<OpacityGroup>();
  Tweens::Scale(object, 2, 1).OnComplete([] { ADD_FAILURE() << "a killed tween completed"; });
  // The fade ends after 0.5 s and kills the scaling halfway, at 1 + 0.75 = 1.75. The new fade on
  // the group starts inside the callback and still runs to its end.
  Tweens::Fade(group, 0, 0.5f).OnComplete([&] {
    Tweens::Kill(object);
    Tweens::Fade(group, 0.25f, 0.25f);
  });
  Wait(2);
  EXPECT_NEAR(object.LocalScale().x, 1.75f, 0.01f);
  EXPECT_EQ(group.alpha, 0.25f);
}

TEST_F(TweenTest, LoopsGoOnWithoutEnd) {
  Tweens::AnchoredX(object, 10, 1).SetEase(Ease::Linear).SetLoop(Loop::Incremental);
  Tweens::ScaleZ(object, 2, 1).SetEase(Ease::Linear).SetLoop(Loop::BackAndForth);
  // Three full rounds add 30 and a quarter round 2.5. The scale is then on its fourth leg, going
  // back from 2, so it stands at 1.75.
  Wait(3.25f);
  EXPECT_NEAR(object.AnchoredPosition().x, 32.5f, 0.01f);
  EXPECT_NEAR(object.LocalScale().z, 1.75f, 0.01f);
}

TEST_F(TweenTest, RotationStartsFromAPositiveAngleAndMayPassAFullTurn) {
  // -90 is read as 270, and a quarter of the way to 750 is 390, which shows as 30. A start from
  // -90 would show 120.
  object.SetLocalRotation(FromEuler({0, 0, -90}));
  Tweens::LocalRotation(object, {0, 0, 750}, 1).SetEase(Ease::Linear);
  Wait(0.25f);
  EXPECT_NEAR(ToEuler(object.LocalRotation()).z, 30, 0.1f);
}

TEST_F(TweenTest, ACountIsExactAndCanBeReplayed) {
  int shown = 0;
  // A float cannot hold INT_MAX exactly, so a count worked out in floats would miss its end.
  const Handle<Tween> count =
      Tweens::Count(object.Add<OpacityGroup>(), 0, INT_MAX, 1, [&](int value) { shown = value; }).SetReusable();
  Wait(2);
  EXPECT_EQ(shown, INT_MAX);
  count->Replay(100, 200);
  Wait(0.5f);
  EXPECT_EQ(shown, 175);
}

}  // namespace
}  // namespace Halcyra
