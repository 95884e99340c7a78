#pragma once

#include "engine/scene/Component.h"

namespace Halcyra::Content {

// The base of a decoration that repeats for as long as it is enabled. It runs on unscaled time, so that a screen
// which has stopped the game still looks alive.
class Cycle : public Component {
 protected:
  // Neighbours that start at different phases do not move in step.
  Cycle(float seconds, float startPhase) : seconds(seconds), phase(startPhase) {}

  // From 0 to 1 in each round.
  float Phase() const { return phase; }
  // From 0 up to 1, down to -1 and back in each round.
  float Wave() const;

  virtual void Pose() = 0;
  void OnFrame() final;

 private:
  float seconds;
  float phase;
};

}  // namespace Halcyra::Content
