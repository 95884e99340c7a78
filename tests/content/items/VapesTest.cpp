/*
 * Puts one wrong value at a time into a copy of the shipped vape data and expects LoadVapes to
 * throw a runtime_error that points to the entry at fault. The copy goes through DataFile in
 * memory, so the file on disk is not touched.
 */
#include <nlohmann/json.hpp>

#include "content/items/Vapes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "game/core/DataTextureSkin.h"
#include "support/EngineTest.h"

namespace Halcyra::Content {
namespace {

using VapesTest = EngineTest;

TEST_F(VapesTest, AFaultyEntryIsRejectedByItsPlaceInTheFile) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* complaint;
  };
  const Case cases[] = {{"/vapes/1/tank", 6, "vapes[1].tank"},
                        {"/vapes/0/model", "models/tips/bore.glb", "no node 'FireButton'"},
                        {"/tanks/2/model", "models/vapes/breeze.glb", "no node 'Gauge'"},
                        {"/juices/3/color", "blue", "juices[3].color"},
                        {"/tips", nlohmann::json::array(), "tips"}};
  for (const Case& fault : cases) {
    // Parsed anew for each case, so faults do not pile up and the complaint can only come from the
    // value changed here.
    auto json = nlohmann::json::parse(Assets::Current().ReadFile("data/vapes.json"));
    json[nlohmann::json::json_pointer(fault.pointer)] = fault.value;
    const DataFile file("vapes.json", json.dump());
    DataTextureSkin catalogue;
    EXPECT_THAT([&] { LoadVapes(file.Root(), catalogue); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.complaint)));
  }
}

}  // namespace
}  // namespace Halcyra::Content
