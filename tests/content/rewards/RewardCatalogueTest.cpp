/*
 * Patches one wrong value at a time into the reward data and expects LoadRewards to throw a
 * runtime_error that points to it.
 */
#include <nlohmann/json.hpp>

#include "content/items/Items.h"
#include "content/rewards/RewardCatalogue.h"
#include "engine/assets/Assets.h"
#include "game/core/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace Halcyra::Content {
namespace {

using RewardCatalogueTest = EngineTest;

TEST_F(RewardCatalogueTest, AFaultyEntryIsRejectedByItsPlaceInTheFile) {
  constexpr const char* kPath = "data/rewards.json";
  const auto sound = nlohmann::json::parse(Assets::Current().ReadFile(kPath));
  PlayerDataManager data;
  // The items have to be there first, as rewards refer to skins by id.
  LoadItems(data.DataTextureSkin);

  const std::tuple<const char*, nlohmann::json, const char*> faults[] = {
      {"/endGame", nlohmann::json::array(), "endGame"},
      {"/endGame/1/NumberWin", 0, "endGame[1].NumberWin"},
      {"/endGame/0/Id", 3, "endGame[0].Id"},
      {"/wheel/slots/0/IdType", 6, "slots[0].IdType"},
      {"/wheel/slots/8", sound["wheel"]["slots"][1], "exactly 8 slots"},
      {"/wheel/milestones/2/NumberWin", 11, "milestones[2].NumberWin"}};
  for (const auto& [pointer, value, complaint] : faults) {
    nlohmann::json faulty = sound;
    // A pointer just past the end of a list appends to it. Slot 8 becomes a ninth one, a copy of
    // the sound slot 1, so the number of slots is the only thing wrong.
    faulty[nlohmann::json::json_pointer(pointer)] = value;
    host.assets.patches[kPath] = faulty.dump();
    EXPECT_THAT([&] { LoadRewards(data); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace Halcyra::Content
