#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/levels/LevelInterfaces.h"
#include "game/core/levels/LevelTypeInfo.h"

namespace Halcyra {

// The player's progress through the levels, which is saved as JSON.
// Kept on purpose: its arithmetic and that JSON, which saved games hold, stay as they are.
class HalcyraDataLevel final : public IDataLevel, public ILevelInfo {
 public:
  Halcyra::LevelType levelType = Halcyra::LevelType::Normal;
  int displayLevel = 1;
  bool isKeyCollected = false;
  // Never saved.
  std::vector<int> loopLevels;
  std::optional<Halcyra::LevelConstraint> levelConstraint;

  // Null if the text is no such record. A member that it lacks keeps its default.
  static std::shared_ptr<HalcyraDataLevel> FromJson(std::string_view text);
  std::string ToJson() const;
  std::string ToString() const;

  // If none has been set, it logs an error and takes the defaults.
  Halcyra::LevelConstraint& LevelConstraint() override;
  void SetLevelConstraint(Halcyra::LevelConstraint value) override { levelConstraint = std::move(value); }
  void SetLevel(Halcyra::LevelType kind, bool increment) override;
  void SetLevel(Halcyra::LevelType kind, int level) override;
  void SetLevel(int buildIndex) override;
  int GetBuildIndex() override;
  void IncreaseLevel() override;
  void Save() override;

  Halcyra::LevelType LevelType() const override { return levelType; }
  int DisplayLevel() const override { return displayLevel; }
  int GetCurrentLevel() const override { return LevelTypesIndex().at(levelType).CurrentLevel(); }

  bool IsKeyCollected() const { return isKeyCollected; }
  void SetIsKeyCollected(bool value);

 private:
  using Kinds = std::map<Halcyra::LevelType, LevelTypeInfo>;

  // Gives each kind that has no entry yet a fresh one.
  Kinds& LevelTypesIndex() const;
  Halcyra::LevelType NextKind() const;
  void SwitchTo(Halcyra::LevelType kind);

  mutable Kinds levelTypesIndex;
};

}  // namespace Halcyra
