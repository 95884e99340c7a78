#pragma once

#include "content/kit/Cycle.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Rocks its object quickly from side to side, as a hand shakes a phone.
class Rattle final : public Cycle {
 public:
  Rattle() : Cycle(kSeconds, 0) {}

 protected:
  void Pose() override { Owner().SetLocalRotation(FromEuler({0, 0, kDegrees * Wave()})); }

 private:
  static constexpr float kSeconds = 0.4f;
  static constexpr float kDegrees = 12;
};

}  // namespace Halcyra::Content
