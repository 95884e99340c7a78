/*
 * Starts the game's services with made-up remote values or a local server and checks what the
 * config getters answer. Values come from a fetch, from the service's cache of an earlier fetch,
 * or from a saved preference, and a getter falls back to the caller's default when a value is
 * missing or cannot be read. The Playfab getters read a set of their own, filled by
 * RemoteConfigFirebaseInit and OnLoadConfig.
 */
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AnalyticsRevenueAds.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "support/GameServiceTest.h"
#include "support/LoopbackServer.h"

namespace Halcyra {
namespace {

using namespace ZephonRemoteConfig;
using RemoteConfig = GameServiceTest;

TEST_F(RemoteConfig, GettersAnswerTheDefaultForWhatTheyCannotRead) {
  constexpr int kDefault = 30;
  // Blanks around a number are accepted, but 45.5 is not cut to 45 for an int. 99999999999 is too
  // large for an int and fits a float, while 1e60 is too large for both.
  const struct {
    const char* text;
    int asInt;
    float asFloat;
    // Empty means that the text is no bool, so the getter must answer whichever fallback it was
    // given.
    std::optional<bool> asBool;
  } cases[] = {
      {" 45 ", 45, 45, {}},
      {"45.5", kDefault, 45.5f, {}},
      {"99999999999", kDefault, 99999999999.f, {}},
      {"1e60", kDefault, kDefault, {}},
      {"1", 1, 1, true},
      {"Yes", kDefault, kDefault, true},
      {"OFF", kDefault, kDefault, false},
      {"", kDefault, kDefault, false},
      {"offline", kDefault, kDefault, {}},
  };
  // Each text is its own key, so a failing row names itself.
  for (const auto& each : cases) conditions.remoteValues[each.text] = each.text;
  EXPECT_TRUE(StartServices().IsLoadRemoteConfigSucces);

  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    EXPECT_EQ(GetStringConfig(each.text, "default"), each.text);
    EXPECT_EQ(GetIntConfig(each.text, kDefault), each.asInt);
    EXPECT_EQ(GetFloatConfig(each.text, kDefault), each.asFloat);
    // Trying both fallbacks tells a value that was really read from one that only happens to equal
    // the default.
    for (const bool fallback : {false, true}) {
      EXPECT_EQ(GetBoolConfig(each.text, fallback), each.asBool.value_or(fallback));
    }
  }
  EXPECT_EQ(GetStringConfig("missing", "default"), "default");
}

TEST_F(RemoteConfig, ValuesAreCachedForThreeHours) {
  conditions.remoteValues["key"] = "1";
  StartServices();
  conditions.remoteValues["key"] = "2";
  // Ten seconds short of three hours, the first value still counts. The launch at this point must
  // not renew the age of the cache, or the ten seconds added below would not bring the change
  // through.
  host.clocks.now.seconds += 3 * 3600 - 10;
  StartServices();
  EXPECT_EQ(GetIntConfig("key", 0), 1);
  host.clocks.now.seconds += 10;
  StartServices();
  EXPECT_EQ(GetIntConfig("key", 0), 2);
}

TEST_F(RemoteConfig, EveryFailedFetchSaysSoInTheSameWords) {
  LoopbackServer server;
  const SilentServer silent;
  // The refusal carries a readable body, which must be ignored. The large body is valid JSON
  // followed by blanks, so its size alone makes it fail. The silent server never uses its status
  // or body.
  const struct {
    const char* what;
    std::string address;
    int status;
    std::string body;
  } cases[] = {
      {"a refusal", server.Address(), 500, R"({"key": "1"})"},
      {"a body that is too large", server.Address(), 200, R"({"key": "1"})" + std::string(Http::kMaxBodyBytes, ' ')},
      {"a server that says nothing", silent.Address(), 0, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    ChangeSetting("remoteConfigSource", each.address + "/config.json");
    server.Answer(each.status, each.body);
    // Lines of earlier rounds contain the same words, so only those logged after this point may
    // count.
    const size_t linesBefore = host.diagnostics.LogLines().size();
    const GameService& service = LaunchGameService();
    // As the game manager does when the main scene starts, long before a silent server is given up.
    Log::SetEnabled(false);
    // IsLoadRemoteConfigSucces also turns true after a failed fetch. It says that loading is over,
    // not that values arrived.
    StepUntil([&service] { return service.IsLoadRemoteConfigSucces; });
    const std::vector<std::string> lines = host.diagnostics.LogLines();
    // Both lines are expected although the log is switched off by then.
    EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                testing::IsSupersetOf({"Fetch encountered an error.", "Fetch failed for unknown reason"}));
    EXPECT_EQ(GetIntConfig("key", 0), 0);
  }
}

TEST_F(RemoteConfig, FailedDependencyCheckStartsNothing) {
  conditions.remoteValues["key"] = "1";
  // A first good start leaves a value in the service, so the zeros below prove that the getters do
  // not reach it after a failed check.
  StartServices();
  // One round reports a bad status and the other none at all. Both must end in Error.
  for (const auto status : {std::optional(DependencyStatus::Unavailable), std::optional<DependencyStatus>()}) {
    conditions.dependencyStatus = status;
    EXPECT_EQ(StartServices().Readiness(), VerifyFirebase::Error);
    EXPECT_EQ(GetIntConfig("key", 0), 0) << "although the service still holds the earlier run's value";
    EXPECT_EQ(AnalyticsRevenueAds::AppsflyerID(), std::nullopt);
  }
}

TEST_F(RemoteConfig, CachedPreferenceCountsOnlyAsAnObjectOfStrings) {
  const auto launchWith = [this](const char* cached) {
    Launch();
    // The preference has to be in place before the init, which is what reads it.
    Prefs().SetString("CONFIG_CACHED", cached);
    RemoteConfigFirebaseInit();
  };
  // One member that is not a string spoils the whole object: "a" is fine in the fourth text and
  // still answers the default.
  for (const char* cached : {"null", "7", R"([["a", "2"]])", R"({"a": "2", "b": 1})", R"({"a": "2")"}) {
    launchWith(cached);
    EXPECT_EQ(PlayfabStringConfig("a", "default"), "default") << cached;
  }

  launchWith(R"({"a": "2", "b": "1", "c": "true"})");
  // A load that brings nothing leaves the cached values in use.
  OnLoadConfig(std::nullopt);
  EXPECT_EQ(PlayfabIntConfig("a", 0), 2);
  // These bools are stricter than GetBoolConfig: "1" is true, while "2" is false even with a
  // fallback of true, and "true" is not taken as true.
  EXPECT_FALSE(PlayfabBoolConfig("a", true));
  EXPECT_TRUE(PlayfabBoolConfig("b", false));
  EXPECT_FALSE(PlayfabBoolConfig("c", false));

  OnLoadConfig(ConfigValues{{"a", "0.5"}});
  // Another init must not bring back the older cached set, in which "a" was 2.
  RemoteConfigFirebaseInit();
  EXPECT_EQ(PlayfabFloatConfig("a", 0), 0.5f);
}

}  // namespace
}  // namespace Halcyra
