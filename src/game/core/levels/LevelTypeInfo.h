#pragma once

#include <limits>

#include "game/core/levels/LevelConstraint.h"

namespace Halcyra {

// The progress in one kind of level.
struct LevelTypeInfo {
  static constexpr int kFirstLevel = 1;

  Halcyra::LevelType levelType = Halcyra::LevelType::Normal;
  int currentLevel = kFirstLevel;
  int maxLevel = std::numeric_limits<int>::min();

  Halcyra::LevelType LevelType() const { return levelType; }
  void SetLevelType(Halcyra::LevelType value) { levelType = value; }
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int value) { currentLevel = value; }
  int MaxLevel() const { return maxLevel; }

  // Returns the new level. After the last one it starts over.
  int IncreaseLevel(const LevelConstraint& levelConstraint);
  // Takes the nearest level that exists.
  void SetLevel(int level, const LevelConstraint& levelConstraint);
};

}  // namespace Halcyra
