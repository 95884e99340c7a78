#include "game/play/Reservoir.h"

#include <algorithm>

namespace Halcyra {

void Reservoir::Set(float value) {
  Store(value);
  if (level <= 0) emptied();
}

void Reservoir::Reset(float capacity, float boostFactor) {
  normalCapacity = capacity;
  boostValue = boostFactor;
  haveBoostEnergy = false;
  isFillingUp = false;
  Set(normalCapacity);
}

Routine Reservoir::FillUp(const Component& owner, float time, bool isBoost) {
  isFillingUp = true;
  haveBoostEnergy = isBoost;
  const float target = Capacity();
  // Losing the boost on the way lowers the capacity below the target.
  const auto isFull = [this, target] { return level >= std::min(target, Capacity()); };
  while (!isFull()) {
    Store(level + owner.FrameTime() * target / time);
    // Tested before the wait as well, or a drain between two steps would keep the refill going for ever.
    if (isFull()) break;
    co_await WaitFrame{};
  }
  isFillingUp = false;
}

void Reservoir::Store(float value) {
  level = std::clamp(value, 0.0f, Capacity());
  changed(level / Capacity());
}

}  // namespace Halcyra
