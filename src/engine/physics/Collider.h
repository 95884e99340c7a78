// Solid boxes, and the spheres that notice them. Both are given in their object's local space, and take part while
// they are running. Triggers do not notice one another.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class BoxCollider final : public Component {
 public:
  Vec3 centre{0};
  Vec3 size{1};

  bool Touches(Vec3 worldCentre, float worldRadius) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class SphereTrigger final : public Component {
 public:
  // Also raised when a collider is enabled around a trigger that is already inside it.
  Event<BoxCollider&> entered;
  float radius = 0.5f;

 protected:
  void OnPhysicsStep() override;
  void OnDisable() override { touching.clear(); }

 private:
  // Serials of colliders; see Physics.
  std::vector<uint64_t> touching;
  std::vector<uint64_t> touchedBefore;
};

}  // namespace Halcyra
