/*
 * Checks that an impulse moves a body in world space whatever its parent's pose, and that a
 * trigger counts an entry for each new overlap with a collider, not for each step it lasts.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, AnImpulseActsInWorldSpaceDividedByMass) {
  SceneObject& parent = MakeRoot();
  parent.SetLocalScale(0.01f);
  parent.SetLocalRotation(FromEuler({0, 0, 90}));
  auto& body = parent.AddChild("Body").Add<RigidBody>();
  body.mass = 2;
  body.gravity = Vec3(0);
  body.AddImpulse({6, 0, 0});
  Wait(1);
  // 6 / 2 = 3 units a second along world x, for one second.
  EXPECT_LT(glm::distance(body.Owner().Position(), {3, 0, 0}), 1e-3f);
}

TEST_F(PhysicsTest, ATriggerFiresOnEnteringAndWhenAColliderIsEnabledAroundIt) {
  auto& box = MakeRoot().Add<BoxCollider>();
  auto& trigger = MakeRoot().Add<SphereTrigger>();
  int entries = 0;
  trigger.entered.Add([&](BoxCollider&) { ++entries; });
  // At their default sizes the two touch somewhere between 0.9 and 1.1 apart.
  trigger.Owner().SetLocalPosition({1.1f, 0, 0});
  Step();
  EXPECT_EQ(entries, 0);
  trigger.Owner().SetLocalPosition({0.9f, 0, 0});
  Step(3);
  EXPECT_EQ(entries, 1);
  box.SetEnabled(false);
  box.SetEnabled(true);
  Step(3);
  EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace Halcyra
