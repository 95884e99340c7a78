#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra {

// Moves its object through world space. It collides with nothing.
class RigidBody final : public Component {
 public:
  float mass = 1;
  Vec3 gravity{0, -9.81f, 0};
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // Degrees a second about the world's axes.

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

 protected:
  void OnPhysicsStep() override;
};

}  // namespace Halcyra
