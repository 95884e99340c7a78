/*
 * Works out which kind of level a scene build index belongs to, its place within that kind, and
 * how many levels there are, from the list of start indexes and the current scene count. The
 * smallest start is computed on first use and kept in startIndex, which is why the methods that go
 * through it are not const. The overloads that take a LevelType read the list directly.
 */
#include "game/core/levels/LevelConstraint.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace Halcyra {

int LevelConstraint::GetStartIndex() {
  if (startIndex != kNoIndex) return startIndex;
  startIndex = std::numeric_limits<int>::max();
  for (const int start : startIndexes) startIndex = std::min(startIndex, start);
  return startIndex;
}

int LevelConstraint::GetStartIndex(LevelType levelType) const {
  if (startIndexes.size() < kLevelTypeCount) {
    throw std::out_of_range(
        fmt::format("startIndexes has less values than LevelType. There should be {} values.", kLevelTypeCount));
  }
  return startIndexes.at(static_cast<size_t>(levelType));
}

int LevelConstraint::GetLevelCount() { return Scenes::Current().Count() - GetStartIndex() + 1; }

int LevelConstraint::GetLevelCount(LevelType levelType) const {
  const auto kind = static_cast<size_t>(levelType);
  if (kind >= startIndexes.size()) throw std::out_of_range("startIndexes lacks a value for " + ToString(levelType));
  const int start = startIndexes.at(kind);
  if (start == kNoIndex) return kNoIndex;
  const bool isLast = kind + 1 == startIndexes.size();
  // A kind ends where the next one starts, and the last ends at the scene count. With starts {1,
  // 4} and 10 scenes, kind 0 has 4 - 1 = 3 levels and kind 1 has 10 - 4 = 6.
  return (isLast ? Scenes::Current().Count() : startIndexes.at(kind + 1)) - start;
}

LevelType LevelConstraint::GetLevelTypeFromBuildIndex(int buildIndex) {
  const int start = GetStartIndex();
  return static_cast<LevelType>(start == 0 ? 0 : buildIndex / start);
}

int LevelConstraint::GetLevelIndexFromBuildIndex(int buildIndex) {
  return buildIndex - GetStartIndex(GetLevelTypeFromBuildIndex(buildIndex));
}

std::string ToString(LevelType levelType) {
  return levelType == LevelType::Normal ? "Normal" : std::to_string(static_cast<int>(levelType));
}

}  // namespace Halcyra
