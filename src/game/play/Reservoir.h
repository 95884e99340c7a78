// Juice or energy: a level that drains, refills over time, and holds more while it is boosted.
//
//   StartRoutine(juice.FillUp(*this, kSeconds, isBoost));
#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class Reservoir {
 public:
  // After every change of the level, with the level as a fraction of the capacity.
  Callback<float> changed;
  // After every Set that leaves nothing.
  Action emptied;

  float Level() const { return level; }
  float Capacity() const { return haveBoostEnergy ? normalCapacity * boostValue : normalCapacity; }
  bool IsBoosted() const { return haveBoostEnergy; }
  bool IsFillingUp() const { return isFillingUp; }

  // Clamped to the capacity.
  void Set(float value);
  // The level stays as it is until it next changes.
  void ClearBoost() { haveBoostEnergy = false; }
  // Full, unboosted and not refilling. A boost will multiply the capacity by `boostFactor`. For the owner's enable
  // hook, when its routines have ended.
  void Reset(float capacity, float boostFactor);

  // Sets or clears the boost, and fills at the speed that would take `time` from empty. Refills may overlap;
  // the first to end clears IsFillingUp. Start it on `owner`, which must own this reservoir.
  Routine FillUp(const Component& owner, float time, bool isBoost);

 private:
  void Store(float value);

  float normalCapacity = 1;
  float boostValue = 1;
  float level = 0;
  bool haveBoostEnergy = false;
  bool isFillingUp = false;
};

}  // namespace Halcyra
