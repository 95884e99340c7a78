#pragma once

#include <vector>

namespace Halcyra {

// Maps the kinds of level onto ranges of scene build indices.
struct LevelConstraint {
  static constexpr int kNoIndex = -1;

  std::vector<int> bonusStep{5};
  // Where the levels of each LevelType start; kNoIndex for a kind without scenes.
  std::vector<int> startIndexes;
  // The smallest of them, once it has been worked out.
  int startIndex = kNoIndex;
};

}  // namespace Halcyra
