/*
 * Checks that an Animator poses its parts as soon as it plays, raises its cues in order of time
 * and refuses an unknown state.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ShowsItsFirstPoseAtOnceAndRaisesEachCueOnceEvenOnALongFrame) {
  const AnimationClip clip{"Kick", 0.05f, {{"Part", AnimationClip::Channel::Position, {0, 0.05f}, {Vec4(8), Vec4(0)}}}};
  SceneObject& root = MakeRoot();
  const SceneObject& part = root.AddChild("Part");
  auto& animator = root.Add<Animator>();
  // The cues are given out of order, and 9 s lies far beyond the clip's 0.05 s, yet both must be
  // raised.
  animator.AddState(clip, {{"late", 9}, {"early", 0.01f}});
  std::vector<std::string> cues;
  animator.cued.Add([&](std::string_view cue) { cues.emplace_back(cue); });

  animator.Play("Kick");
  Step();
  EXPECT_EQ(part.LocalPosition(), Vec3(8));
  engine.Frame(5);
  Step(2);
  EXPECT_EQ(part.LocalPosition(), Vec3(0));
  EXPECT_THAT(cues, testing::ElementsAre("early", "late"));
  EXPECT_THROW(animator.Play("Kcik"), std::logic_error);
}

}  // namespace
}  // namespace Halcyra
