/*
 * Tests spheres against boxes that may be turned and scaled, and tells listeners which boxes a
 * sphere has newly met. A box stands in its world's Physics list while it is enabled. A trigger
 * walks that list on each physics step and compares the serials it finds with those of its
 * previous step.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace Halcyra {

bool BoxCollider::Touches(Vec3 worldCentre, float worldRadius) const {
  // Undoing the object's rotation lines the box up with the axes, so clamping finds its nearest
  // point. With a reach of 1 and an offset of 3 along x, the gap is 2.
  const Vec3 offset = glm::conjugate(Owner().Rotation()) * (worldCentre - Owner().ToWorld(centre));
  const Vec3 reach = glm::abs(Owner().WorldScale() * size) * 0.5f;
  return glm::distance(offset, glm::clamp(offset, -reach, reach)) <= worldRadius;
}

void BoxCollider::OnEnable() { Owner().GetWorld().Facility<Physics>().Add(this); }

void BoxCollider::OnDisable() { Owner().GetWorld().Facility<Physics>().Remove(this); }

void SphereTrigger::OnPhysicsStep() {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
  const auto& colliders = Owner().GetWorld().Facility<Physics>().Colliders();

  touchedBefore.swap(touching);
  touching.clear();
  // By index, since a listener may disable this trigger or any collider.
  for (size_t i = 0; i < colliders.size() && IsRunning(); ++i) {
    // A copy, because the listener may change the list while the event is being raised.
    const Physics::Entry entry = colliders[i];
    if (!entry.collider->Touches(Owner().Position(), worldRadius)) continue;
    touching.push_back(entry.serial);
    const bool isNew = std::find(touchedBefore.begin(), touchedBefore.end(), entry.serial) == touchedBefore.end();
    if (isNew) entered.Raise(*entry.collider);
  }
}

}  // namespace Halcyra
