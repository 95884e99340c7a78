/*
 * Keeps the player's level for each kind of level and converts that progress to and from JSON.
 * SetLevel and IncreaseLevel change the entry of one kind and then call SwitchTo, which makes a
 * kind current and saves the whole record through PlayerDataManager. LevelConstraint supplies what
 * is needed to advance a level and to translate between a build index and a kind with its level.
 * GetBuildIndex can change the current kind as well, but does not save it.
 */
#include "game/core/levels/HalcyraDataLevel.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra {
namespace {

using Json = nlohmann::json;

constexpr int kLargestInt = std::numeric_limits<int>::max();

void Read(const DataValue& value, int& into) { into = value.Int(std::numeric_limits<int>::min(), kLargestInt); }
void Read(const DataValue& value, bool& into) { into = value.Bool(); }

void Read(const DataValue& value, LevelType& into) { into = static_cast<LevelType>(value.Int(0, kLevelTypeCount - 1)); }

void Read(const DataValue& value, std::vector<int>& into) {
  into.clear();
  for (const DataValue& item : value.Items()) into.push_back(item.Int(LevelConstraint::kNoIndex, kLargestInt));
}

template <typename T>
void ReadMember(const DataValue& record, std::string_view key, T& into) {
  // A missing key leaves the target as it was, which is how defaults survive an incomplete record.
  if (record.Has(key)) Read(record[key], into);
}

void Read(const DataValue& record, LevelTypeInfo& into) {
  ReadMember(record, "levelType", into.levelType);
  ReadMember(record, "currentLevel", into.currentLevel);
  ReadMember(record, "maxLevel", into.maxLevel);
}

// Walks the entries already in the map, not those in the record, so the map must be filled
// beforehand and a name it does not know is ignored. Entries are found by ToString(kind): renaming
// a kind would leave its saved progress unread.
void ReadKinds(const DataValue& record, std::map<LevelType, LevelTypeInfo>& kinds) {
  for (auto& [kind, info] : kinds) {
    const std::string name = ToString(kind);
    if (record.Has(name)) Read(record[name], info);
  }
}

Json WriteKinds(const std::map<LevelType, LevelTypeInfo>& kinds) {
  Json record;
  for (const auto& [kind, info] : kinds) {
    record[ToString(kind)] = {
        {"levelType", info.LevelType()}, {"currentLevel", info.CurrentLevel()}, {"maxLevel", info.MaxLevel()}};
  }
  return record;
}

void ReadConstraint(const DataValue& record, LevelConstraint& constraint) {
  ReadMember(record, "bonusStep", constraint.bonusStep);
  ReadMember(record, "startIndexes", constraint.startIndexes);
}

}  // namespace

std::shared_ptr<HalcyraDataLevel> HalcyraDataLevel::FromJson(std::string_view text) {
  try {
    const DataFile file("DataLevel", text);
    const DataValue record = file.Root();
    auto level = std::make_shared<HalcyraDataLevel>();
    ReadMember(record, "levelType", level->levelType);
    ReadMember(record, "displayLevel", level->displayLevel);
    ReadMember(record, "isKeyCollected", level->isKeyCollected);
    if (record.Has("levelTypesIndex")) ReadKinds(record["levelTypesIndex"], level->LevelTypesIndex());
    // The constraint is created only if the record has one. Otherwise it stays unset, and the
    // first call of LevelConstraint() logs that and takes the defaults.
    if (record.Has("LevelConstraint")) ReadConstraint(record["LevelConstraint"], level->levelConstraint.emplace());
    return level;
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

std::string HalcyraDataLevel::ToJson() const {
  // Writes defaults for a missing constraint without setting the member, as this method is const.
  const Halcyra::LevelConstraint constraint = levelConstraint.value_or(Halcyra::LevelConstraint{});
  // The level type and display level are written under two spellings each. FromJson reads only
  // those that begin with a small letter.
  const Json record{
      {"levelType", levelType},
      {"displayLevel", displayLevel},
      {"isKeyCollected", isKeyCollected},
      {"levelTypesIndex", WriteKinds(LevelTypesIndex())},
      {"LevelConstraint", {{"bonusStep", constraint.bonusStep}, {"startIndexes", constraint.startIndexes}}},
      {"LevelType", levelType},
      {"DisplayLevel", displayLevel},
  };
  return record.dump();
}

std::string HalcyraDataLevel::ToString() const {
  return fmt::format("level: {}, levelType: {}", GetCurrentLevel(), Halcyra::ToString(levelType));
}

LevelConstraint& HalcyraDataLevel::LevelConstraint() {
  if (levelConstraint) return *levelConstraint;
  Log::Error("levelConstraint is not set, using default values!");
  return levelConstraint.emplace();
}

void HalcyraDataLevel::SetLevel(Halcyra::LevelType kind, bool increment) {
  LevelTypeInfo& info = LevelTypesIndex().at(kind);
  if (increment) info.IncreaseLevel(LevelConstraint());
  SwitchTo(kind);
}

void HalcyraDataLevel::SetLevel(Halcyra::LevelType kind, int level) {
  LevelTypesIndex().at(kind).SetLevel(level, LevelConstraint());
  SwitchTo(kind);
}

void HalcyraDataLevel::SetLevel(int buildIndex) {
  // The build index is split into a kind and a level within it, and the overload for those two
  // does the change and the save.
  Halcyra::LevelConstraint& constraint = LevelConstraint();
  SetLevel(constraint.GetLevelTypeFromBuildIndex(buildIndex), constraint.GetLevelIndexFromBuildIndex(buildIndex));
}

int HalcyraDataLevel::GetBuildIndex() {
  // A start of 0 or less means that the kind has no levels to offer. Only one further kind is
  // tried; if that has no start either, the result is kNoIndex.
  if (LevelConstraint().GetStartIndex(levelType) <= 0) levelType = NextKind();
  const int start = LevelConstraint().GetStartIndex(levelType);
  // Levels count from 1 within a kind: with a start of 5, level 1 is build index 5 and level 3 is
  // 4 + 3 = 7.
  return start <= 0 ? Halcyra::LevelConstraint::kNoIndex : SaturatingAdd(start - 1, GetCurrentLevel());
}

void HalcyraDataLevel::IncreaseLevel() {
  isKeyCollected = false;
  displayLevel = SaturatingAdd(displayLevel, 1);
  // This save holds the new display number with the kind's old level. SwitchTo saves again once
  // the kind has advanced.
  Save();
  // The kind just played must advance before the switch, because both this line and NextKind() go
  // by levelType.
  LevelTypesIndex().at(levelType).IncreaseLevel(LevelConstraint());
  SwitchTo(NextKind());
}

void HalcyraDataLevel::Save() {
  LevelConstraint();  // The record includes it, so a missing one is reported here too.
  PlayerDataManager::Instance()->SetDataLevel(*this);
}

void HalcyraDataLevel::SetIsKeyCollected(bool value) {
  isKeyCollected = value;
  Save();
}

// The map is mutable so that const readers such as GetCurrentLevel can fill it. try_emplace leaves
// existing entries alone, and afterwards at() finds every kind from 0 to kLevelTypeCount - 1.
HalcyraDataLevel::Kinds& HalcyraDataLevel::LevelTypesIndex() const {
  for (int number = 0; number < kLevelTypeCount; ++number) {
    const auto kind = static_cast<Halcyra::LevelType>(number);
    levelTypesIndex.try_emplace(kind, LevelTypeInfo{.levelType = kind});
  }
  return levelTypesIndex;
}

// The kinds take turns in the order of their numbers, and the last is followed by number 0.
LevelType HalcyraDataLevel::NextKind() const {
  return static_cast<Halcyra::LevelType>((static_cast<int>(levelType) + 1) % kLevelTypeCount);
}

void HalcyraDataLevel::SwitchTo(Halcyra::LevelType kind) {
  levelType = kind;
  Save();
}

}  // namespace Halcyra
