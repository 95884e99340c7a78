/*
 * Moves the progress within one kind of level, by one step or to a given number, against the level
 * count that the constraint reports for that kind.
 */
#include "game/core/levels/LevelTypeInfo.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Halcyra {

int LevelTypeInfo::IncreaseLevel(const LevelConstraint& levelConstraint) {
  const int levelCount = levelConstraint.GetLevelCount(levelType);
  currentLevel = SaturatingAdd(currentLevel, 1);
  maxLevel = std::max(maxLevel, currentLevel);
  // maxLevel is already at least currentLevel here. With 5 levels, a step from 5 gives 6 > 5, so
  // both go back to 1.
  if (maxLevel > levelCount) currentLevel = maxLevel = kFirstLevel;
  return currentLevel;
}

void LevelTypeInfo::SetLevel(int level, const LevelConstraint& levelConstraint) {
  const int levelCount = levelConstraint.GetLevelCount(levelType);
  currentLevel = level < kFirstLevel ? kFirstLevel : std::min(level, levelCount);
}

}  // namespace Halcyra
