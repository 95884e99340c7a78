/*
 * Checks how emitters count, age and place their particles and when they report that they have
 * stopped. The fixture owns one emitter and counts its stopped events; tests choose the settings,
 * play it, and advance time by steps or waits. Where a particle is drawn is read from the bounds
 * of a painted draw list, so no picture is needed.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class ParticleEmitterTest : public EngineTest {
 protected:
  void SetUp() override {
    emitter.stopped.Add(&emitter, [this] { ++stops; });
  }

  Vec2 DrawnCentre() {
    DrawList list;
    engine.Paint(list);
    return list.GetContents().model.bounds.Centre();
  }

  // Must stay above emitter, whose initialiser uses it.
  SceneObject& object = MakeRoot();
  ParticleEmitter& emitter = object.Add<ParticleEmitter>();
  int stops = 0;
};

TEST_F(ParticleEmitterTest, EmitsItsBurstAndItsRateThenReportsOnce) {
  emitter.settings = {.duration = 0.5f, .burst = 5, .rate = 20, .lifetime = {1, 1}};
  emitter.Play();
  Step();
  EXPECT_EQ(emitter.ParticleCount(), 5u);
  Wait(0.8f);
  // 5 from the burst and 0.5 s * 20 from the rate; none has lived its second yet, so no stop is
  // reported.
  EXPECT_EQ(emitter.ParticleCount(), 15u);
  EXPECT_FALSE(emitter.IsEmitting());
  EXPECT_EQ(stops, 0);
  Wait(2);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleEmitterTest, ALoopKeepsToItsLimitStandsStillWithTimeAndFinishesAfterStop) {
  emitter.settings = {.isLooping = true, .duration = 0.1f, .rate = 600, .maxParticles = 30, .lifetime = {5, 5}};
  emitter.Play();
  Wait(1);
  emitter.Stop();
  GameWorld().clock.timeScale = 0;
  Wait(6);
  EXPECT_EQ(emitter.ParticleCount(), 30u);
  GameWorld().clock.timeScale = 1;
  Wait(5);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleEmitterTest, ABurstStartedWhileTimeStandsStillWaitsForIt) {
  emitter.settings = {.duration = 0.5f, .burst = 5, .lifetime = {1, 1}};
  GameWorld().clock.timeScale = 0;
  emitter.Play();
  Wait(1);
  EXPECT_EQ(emitter.ParticleCount(), 0u);
  GameWorld().clock.timeScale = 1;
  Step();
  EXPECT_EQ(emitter.ParticleCount(), 5u);
}

TEST_F(ParticleEmitterTest, WaitsForItsDescendantsButDisablingReportsNothing) {
  emitter.settings = {.duration = 0, .burst = 1, .lifetime = {0.1f, 0.1f}};
  auto& smoke = object.AddChild("Smoke").Add<ParticleEmitter>();
  smoke.settings = {.duration = 0, .burst = 3};
  emitter.Play();
  Wait(0.5f);
  EXPECT_EQ(smoke.ParticleCount(), 3u);

  // Disabling drops the smoke at once and must not count as a finish.
  object.SetActive(false);
  object.SetActive(true);
  Wait(2);
  EXPECT_EQ(smoke.ParticleCount(), 0u);
  EXPECT_EQ(stops, 0);
}

TEST_F(ParticleEmitterTest, ParticlesAreBornWhereTheFrameLeftTheEmitterAndFollowOnlyIfAsked) {
  for (const bool follows : {false, true}) {
    emitter.settings = {.followsEmitter = follows, .burst = 1, .size = {0.5f, 0.5f}};
    emitter.Clear();
    emitter.Play();
    object.SetPosition({1, 0, 0});
    // The particle is born at x = 1, where the object is when the frame ends, not where it was at
    // Play.
    Step();
    object.SetPosition({2, 0, 0});
    // Moved without another step, so only a following particle is drawn at 2.
    EXPECT_NEAR(DrawnCentre().x, follows ? 2 : 1, 1e-4);
  }
}

}  // namespace
}  // namespace Halcyra
