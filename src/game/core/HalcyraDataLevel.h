#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/LevelConstraint.h"
#include "game/core/LevelTypeInfo.h"

namespace Halcyra {

// The player's progress through the levels, which is saved as JSON.
class HalcyraDataLevel final {
 public:
  Halcyra::LevelType levelType = Halcyra::LevelType::Normal;
  int displayLevel = 1;
  bool isKeyCollected = false;
  std::map<Halcyra::LevelType, LevelTypeInfo> levelTypesIndex{{Halcyra::LevelType::Normal, {}}};
  std::optional<Halcyra::LevelConstraint> levelConstraint;

  // Null if the text is no such record. A member that it lacks keeps its default.
  static std::shared_ptr<HalcyraDataLevel> FromJson(std::string_view text);
  std::string ToJson() const;
};

}  // namespace Halcyra
