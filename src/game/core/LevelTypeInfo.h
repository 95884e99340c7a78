#pragma once

#include <limits>

#include "game/core/Enumerations.h"

namespace Halcyra {

// The progress in one kind of level.
struct LevelTypeInfo {
  LevelType levelType = LevelType::Normal;
  int currentLevel = 1;
  int maxLevel = std::numeric_limits<int>::min();
};

}  // namespace Halcyra
