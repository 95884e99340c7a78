/*
 * Turns the level progress into JSON text and back. For reading, ReadMember picks the Read
 * overload by the type of its target and passes over a missing key, so defaults survive. FromJson
 * fills a fresh record and gives it out only once all of it has been read. ToJson writes the keys
 * that FromJson looks for, and repeats two of them under capitalised names.
 */
#include "game/core/HalcyraDataLevel.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/DataFile.h"

namespace Halcyra {
namespace {

using Json = nlohmann::json;

constexpr const char* kNormalName = "Normal";

// The full range is needed: maxLevel starts as the smallest int, and ToJson writes that number.
int AnyInt(const DataValue& value) {
  return value.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Read(const DataValue& value, int& into) { into = AnyInt(value); }
void Read(const DataValue& value, bool& into) { into = value.Bool(); }

void Read(const DataValue& value, LevelType& into) {
  // Serves as both the lower and the upper limit, so 0 is the only number in range.
  constexpr int kOnlyKind = static_cast<int>(LevelType::Normal);
  into = static_cast<LevelType>(value.Int(kOnlyKind, kOnlyKind));
}

void Read(const DataValue& value, std::vector<int>& into) {
  // The target may hold defaults. Without this, a saved bonusStep of [3] would be added to the
  // initial 5 and read as 5, 3.
  into.clear();
  for (const DataValue& item : value.Items()) into.push_back(AnyInt(item));
}

template <typename T>
void ReadMember(const DataValue& record, std::string_view key, T& into) {
  if (record.Has(key)) Read(record[key], into);
}

void ReadKinds(const DataValue& kinds, HalcyraDataLevel& level) {
  if (!kinds.Has(kNormalName)) return;
  LevelTypeInfo& info = level.levelTypesIndex.at(LevelType::Normal);
  ReadMember(kinds[kNormalName], "levelType", info.levelType);
  ReadMember(kinds[kNormalName], "currentLevel", info.currentLevel);
  ReadMember(kinds[kNormalName], "maxLevel", info.maxLevel);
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
    if (record.Has("levelTypesIndex")) ReadKinds(record["levelTypesIndex"], *level);
    // The constraint is created with its defaults first, so an empty record still leaves one in
    // place, with a bonusStep of 5.
    if (record.Has("LevelConstraint")) ReadConstraint(record["LevelConstraint"], level->levelConstraint.emplace());
    return level;
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

std::string HalcyraDataLevel::ToJson() const {
  const LevelTypeInfo& info = levelTypesIndex.at(Halcyra::LevelType::Normal);
  const Json normal{{"levelType", info.levelType}, {"currentLevel", info.currentLevel}, {"maxLevel", info.maxLevel}};
  // A level without a constraint is saved with the default one, so after loading it has a
  // constraint. startIndex is not written and begins again as kNoIndex.
  const Halcyra::LevelConstraint constraint = levelConstraint.value_or(Halcyra::LevelConstraint{});
  const Json record{
      {"levelType", levelType},
      {"displayLevel", displayLevel},
      {"isKeyCollected", isKeyCollected},
      {"levelTypesIndex", {{kNormalName, normal}}},
      {"LevelConstraint", {{"bonusStep", constraint.bonusStep}, {"startIndexes", constraint.startIndexes}}},
      {"LevelType", levelType},
      {"DisplayLevel", displayLevel},
  };
  return record.dump();
}

}  // namespace Halcyra
