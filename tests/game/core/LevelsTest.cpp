/*
 * Checks how level numbers map onto the scenes of a build and how progress is saved. A
 * LevelConstraint gives the scene at which each kind of level starts, and HalcyraDataLevel uses it
 * to move on, wrap around and clamp. Changes are written to the DataLevel preference, so the tests
 * read them back through the store.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/levels/HalcyraDataLevel.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr LevelType kNormal = LevelType::Normal;

LevelConstraint StartingAt(std::vector<int> starts) { return {.startIndexes = std::move(starts)}; }

// A build of ten scenes.
class LevelsTest : public EngineTest {
 protected:
  LevelsTest() {
    while (Scenes::Current().Count() < 10) Scenes::Current().Add({});
  }

  PlayerDataManager& store = MakeRoot().Add<PlayerDataManager>();
};

TEST_F(LevelsTest, AConstraintMapsKindsOntoScenes) {
  // Normal levels start at scene 2 and run to the last of ten scenes, which makes 8. With a second
  // kind starting at 6, they end at scene 5 and number 4.
  LevelConstraint one = StartingAt({2});
  EXPECT_EQ(one.GetLevelCount(kNormal), 8);
  EXPECT_EQ(one.GetLevelCount(), 9);
  EXPECT_EQ(one.GetLevelTypeFromBuildIndex(5), LevelType{2});
  EXPECT_THROW(one.GetLevelIndexFromBuildIndex(5), std::out_of_range);

  EXPECT_EQ(StartingAt({2, 6}).GetLevelCount(kNormal), 4);
  EXPECT_EQ(StartingAt({2, 6}).GetLevelIndexFromBuildIndex(3), -3);
  EXPECT_EQ(StartingAt({0}).GetLevelIndexFromBuildIndex(4), 4);
  // A start below zero answers -1 and is not used in the sum, which would give 11.
  EXPECT_EQ(StartingAt({-1}).GetLevelCount(kNormal), -1);

  EXPECT_THAT([] { StartingAt({}).GetStartIndex(kNormal); },
              ThrowsMessage<std::out_of_range>(HasSubstr("has less values than LevelType. There should be 1 values.")));
  EXPECT_THAT([] { StartingAt({}).GetLevelCount(kNormal); },
              ThrowsMessage<std::out_of_range>(HasSubstr("startIndexes lacks a value for Normal")));
}

TEST_F(LevelsTest, ProgressIsSavedAtEachStepAndStartsOverAfterTheLastLevel) {
  HalcyraDataLevel fresh;
  EXPECT_EQ(fresh.ToString(), "level: 1, levelType: Normal");
  fresh.SetLevelConstraint(StartingAt({7}));
  fresh.SetIsKeyCollected(true);
  // No Save is called here: setting the flag has already written the level.
  EXPECT_TRUE(store.GetDataLevel({})->IsKeyCollected());

  // Scenes 7, 8 and 9 hold levels 1 to 3, so the third step goes back to 7. The display level
  // keeps counting and reaches 4, and the key is no longer collected.
  for (const int scene : {8, 9, 7}) {
    store.GetDataLevel({})->IncreaseLevel();
    EXPECT_EQ(store.GetDataLevel({})->GetBuildIndex(), scene);
  }
  EXPECT_EQ(nlohmann::json::parse(Prefs().GetString("DataLevel")), R"({
    "levelType": 0, "displayLevel": 4, "isKeyCollected": false,
    "levelTypesIndex": {"Normal": {"levelType": 0, "currentLevel": 1, "maxLevel": 1}},
    "LevelConstraint": {"bonusStep": [5], "startIndexes": [7]}, "LevelType": 0, "DisplayLevel": 4})"_json);
}

TEST_F(LevelsTest, SavingWithoutAConstraintReportsItOnceAndTakesTheDefaults) {
  HalcyraDataLevel level;
  level.Save();
  level.Save();
  EXPECT_THAT(host.diagnostics.LogLines(), testing::ElementsAre(HasSubstr("levelConstraint is not set")));
  EXPECT_THAT(Prefs().GetString("DataLevel"), HasSubstr(R"("bonusStep":[5])"));
}

TEST_F(LevelsTest, ALevelThatIsSetStaysWithinItsKind) {
  HalcyraDataLevel level;
  level.SetLevelConstraint(StartingAt({7}));
  const auto saved = [this] { return store.GetDataLevel({})->GetCurrentLevel(); };
  // From scene 7 on there are three levels, so 10 becomes 3 and 0 becomes 1.
  level.SetLevel(kNormal, 10);
  EXPECT_EQ(saved(), 3);
  level.SetLevel(kNormal, 0);
  level.SetLevel(kNormal, false);
  EXPECT_EQ(saved(), 1);
  // A bool says whether to move on and is not a level number. As a number, true would give level
  // 1, but 2 is saved.
  level.SetLevel(kNormal, true);
  EXPECT_EQ(saved(), 2);

  level.SetLevelConstraint(StartingAt({0}));
  level.SetLevel(6);
  EXPECT_EQ(saved(), 6);
  EXPECT_EQ(level.GetBuildIndex(), LevelConstraint::kNoIndex);
}

}  // namespace
}  // namespace Halcyra
