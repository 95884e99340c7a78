/*
 * Checks the notification texts as shipped, then LoadNotifications against data with one fault at
 * a time. The faulty text is patched in under the file's own path, so the loader runs just as it
 * does in the game and the message must name the place.
 */
#include <nlohmann/json.hpp>

#include "content/scenes/Notifications.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace Halcyra::Content {
namespace {

using testing::SizeIs;

constexpr const char* kPath = "data/notifications.json";

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, EachKindHasTitlesAndContents) {
  const DataNotification shipped = LoadNotifications();
  ASSERT_THAT(shipped.DictDataNoti, SizeIs(2));
  for (const TypeNoti kind : {TypeNoti::Spin, TypeNoti::Open_App}) {
    const DataNoti& texts = shipped.DictDataNoti.at(kind);
    EXPECT_THAT(texts.ListTitles, SizeIs(3));
    EXPECT_THAT(texts.ListContents, SizeIs(3));
  }
}

TEST_F(NotificationsTest, ABrokenEntryIsRejectedByItsPlaceInTheFile) {
  const auto shipped = nlohmann::json::parse(Assets::Current().ReadFile(kPath));
  const std::tuple<const char*, nlohmann::json, const char*> faults[] = {
      {"/Daily", shipped["Spin"], "data/notifications.json: Daily: is not a kind of notification"},
      {"/Spin/ListTitles", nlohmann::json::array(), "Spin.ListTitles: must list at least 1"},
      {"/Open_App/ListContents/2", "", "Open_App.ListContents[2]: must not be empty"},
      {"/Open_App/ListTitles/0", 7, "Open_App.ListTitles[0]: must be a text"},
      {"/Spin", "Spin", "Spin: must be an object"},
      {"", nlohmann::json::array(), "data/notifications.json: must be an object"}};
  for (const auto& [pointer, value, complaint] : faults) {
    nlohmann::json faulty = shipped;
    // The pointer decides what kind of fault it is: "/Daily" adds a key, the longer ones replace a
    // value, and the empty one stands for the root and replaces the whole document.
    faulty[nlohmann::json::json_pointer(pointer)] = value;
    host.assets.patches[kPath] = faulty.dump();
    EXPECT_THAT([] { LoadNotifications(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)))
        << pointer;
  }

  // The None kind is accepted although the shipped file has no entry for it. Kinds may also be
  // left out, and a single title and content are enough.
  host.assets.patches[kPath] = R"({"None": {"ListTitles": ["a"], "ListContents": ["b"]}})";
  EXPECT_EQ(LoadNotifications().DictDataNoti.at(TypeNoti::None).ListContents.at(0), "b");
}

}  // namespace
}  // namespace Halcyra::Content
