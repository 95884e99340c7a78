#pragma once

#include "engine/scene/Clock.h"

namespace Halcyra {

// Beats in the first frame by which `interval` seconds have gathered. What is left over is dropped.
class Metronome {
 public:
  explicit Metronome(float interval) : interval(interval) {}

  void Advance(float frameTime) { timer += frameTime; }

  bool TakeBeat() {
    if (timer + kTimeTolerance < interval) return false;
    timer = 0;
    return true;
  }

 private:
  float interval;
  float timer = 0;
};

}  // namespace Halcyra
