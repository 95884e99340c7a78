// Juice or energy: a level that drains, refills over time, and holds more while it is boosted.
//
//   StartRoutine(juice.Refill(*this, kSeconds, isBoost));
#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class Reservoir {
 public:
  // After every change of the level, with the level as a fraction of the capacity.
  Callback<float> changed;
  // After every Set that leaves nothing.
  Action emptied;

  Reservoir(float normalCapacity, float boostValue) : normalCapacity(normalCapacity), boostValue(boostValue) {}

  float Level() const { return level; }
  float Capacity() const { return isBoosted ? normalCapacity * boostValue : normalCapacity; }
  bool IsBoosted() const { return isBoosted; }
  bool IsRefilling() const { return isRefilling; }

  // Clamped to the capacity.
  void Set(float value);
  // The level stays as it is until it next changes.
  void ClearBoost() { isBoosted = false; }
  // Full, unboosted and not refilling. For when the owner's routines have ended.
  void Reset();

  // Sets or clears the boost, and fills at the speed that would take `seconds` from empty. Refills may overlap;
  // the first to end clears IsRefilling. Start it on `owner`, which must own this reservoir.
  Routine Refill(const Component& owner, float seconds, bool isBoost);

 private:
  void Store(float value);

  float normalCapacity;
  float boostValue;
  float level = 0;
  bool isBoosted = false;
  bool isRefilling = false;
};

}  // namespace Halcyra
