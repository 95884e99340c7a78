/*
 * Advances velocity before position, so each step already moves by the speed that gravity has just
 * changed.
 */
#include "engine/physics/RigidBody.h"

#include "engine/scene/SceneObject.h"

namespace Halcyra {

void RigidBody::OnPhysicsStep() {
  const float seconds = FrameTime();
  velocity += gravity * seconds;
  Owner().SetPosition(Owner().Position() + velocity * seconds);
  // A zero vector gives no axis to turn about.
  if (angularVelocity != Vec3(0)) Owner().RotateInWorld(angularVelocity, glm::length(angularVelocity) * seconds);
}

}  // namespace Halcyra
