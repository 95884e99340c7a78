#pragma once

#include "engine/audio/AudioBlock.h"

namespace Halcyra {

// Keeps the mix under full scale without distorting it. It holds one block back, so the gain is already down when a
// peak arrives. A mix that stays under the ceiling passes unchanged.
class Limiter final {
 public:
  static constexpr float kCeiling = 0.95f;

  // Takes a block and returns the one before it.
  AudioBlock Process(const AudioBlock& next);

 private:
  AudioBlock held{};
  float heldSafeGain = 1;
  float gain = 1;
};

}  // namespace Halcyra
