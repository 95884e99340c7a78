#pragma once

#include "content/kit/Cycle.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Swells and shrinks its object by a fraction of the scale that it woke with.
class Pulse final : public Cycle {
 public:
  explicit Pulse(float swell = 0.06f, float seconds = 1.2f, float startPhase = 0)
      : Cycle(seconds, startPhase), swell(swell) {}

 protected:
  void OnWake() override { restScale = Owner().LocalScale(); }
  void Pose() override { Owner().SetLocalScale(restScale * (1 + swell * Wave())); }

 private:
  float swell;
  Vec3 restScale{1};
};

}  // namespace Halcyra::Content
