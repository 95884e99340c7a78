#pragma once

#include <string>
#include <vector>

#include "game/core/Enumerations.h"

namespace Halcyra {

inline constexpr int kLevelTypeCount = static_cast<int>(LevelType::Normal) + 1;

// The value's name as declared, or its number if it has none.
std::string ToString(LevelType levelType);

// Maps the kinds of level onto ranges of scene build indices. A kind that it lacks throws std::out_of_range.
struct LevelConstraint {
  static constexpr int kNoIndex = -1;

  std::vector<int> bonusStep{5};
  // Where the levels of each LevelType start; kNoIndex for a kind without scenes.
  std::vector<int> startIndexes;
  // The smallest of them, once it has been worked out.
  int startIndex = kNoIndex;

  int GetStartIndex();
  int GetStartIndex(LevelType levelType) const;
  int GetLevelCount();
  // kNoIndex for a kind without scenes.
  int GetLevelCount(LevelType levelType) const;
  LevelType GetLevelTypeFromBuildIndex(int buildIndex);
  int GetLevelIndexFromBuildIndex(int buildIndex);
};

}  // namespace Halcyra
