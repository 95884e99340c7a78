#pragma once

#include <limits>

#include "game/core/levels/LevelConstraint.h"

namespace Halcyra {

// The progress in one kind of level.
struct LevelTypeInfo {
  static constexpr int kFirstLevel = 1;

  LevelType levelType = LevelType::Normal;
  int currentLevel = kFirstLevel;
  int maxLevel = std::numeric_limits<int>::min();

  // Returns the new level. After the last one it starts over.
  int IncreaseLevel(const LevelConstraint& levelConstraint);
  // Takes the nearest level that exists.
  void SetLevel(int level, const LevelConstraint& levelConstraint);
};

}  // namespace Halcyra
