#pragma once

#include "content/kit/Cycle.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Turns its object clockwise, or anticlockwise if the time is negative.
class Spin final : public Cycle {
 public:
  explicit Spin(float secondsPerTurn = 16) : Cycle(secondsPerTurn, 0) {}

 protected:
  void Pose() override { Owner().SetLocalRotation(FromEuler({0, 0, -kFullTurn * Phase()})); }

 private:
  static constexpr float kFullTurn = 360;
};

}  // namespace Halcyra::Content
