/*
 * Fetches remote settings from a real HTTP server on the loopback address, or from an asset file,
 * and checks when they take effect, how long they are cached and what a failure leaves behind.
 * Each fetch follows a fresh launch, so whatever a test still finds without a new answer was kept
 * in storage. The clock is moved by hand, which makes the cache expire without waiting.
 */
#include <fmt/core.h>

#include "engine/platform/Http.h"
#include "services/RemoteConfigService.h"
#include "services/local/LocalRemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace Halcyra {
namespace {

constexpr double kCacheSeconds = 1000;

class RemoteFetch : public ServicesTest {
 protected:
  // Only the setting is changed here. The launch is left to the tests, which first decide what the
  // server answers.
  void SetUp() override { ChangeSetting("remoteConfigSource", server.Address() + "/config.json"); }

  static RemoteConfigService& Remote() { return Services::Current().remoteConfig; }

  FetchInfo LaunchAndFetch() {
    Launch();
    bool isDone = false;
    // The callback writes to a local variable, so this method must not return before it has run.
    // StepUntil sees to that.
    Remote().Fetch(kCacheSeconds, [&isDone](FetchEnd) { isDone = true; });
    StepUntil([&isDone] { return isDone; });
    return Remote().LastFetch();
  }

  // Moves the clock by the given seconds, which may be negative, then launches, fetches and
  // activates. A missing key gives "none".
  std::string ValueAfter(double seconds) {
    host.clocks.now.seconds += seconds;
    LaunchAndFetch();
    Remote().Activate({});
    return std::string(Remote().Find("key").value_or("none"));
  }

  LoopbackServer server;
};

TEST_F(RemoteFetch, ValuesCountOnlyOnceActivated) {
  server.Answer(200, R"({"text": "a b", "number": 45, "flag": false, "list": [1], "nothing": null})");
  EXPECT_EQ(LaunchAndFetch().status, FetchStatus::Success);
  EXPECT_THAT(server.Requests().at(0).head, testing::StartsWith("GET /config.json "));
  EXPECT_EQ(Remote().Find("text"), std::nullopt);

  Remote().Activate({});
  EXPECT_EQ(Remote().Find("text"), "a b");
  // Numbers and flags are found as text, while a list or a null counts as no value at all.
  EXPECT_EQ(Remote().Find("number"), "45");
  EXPECT_EQ(Remote().Find("flag"), "false");
  EXPECT_EQ(Remote().Find("list"), std::nullopt);
  EXPECT_EQ(Remote().Find("nothing"), std::nullopt);
}

TEST_F(RemoteFetch, CacheSparesTheServerUntilItExpiresOrTheClockGoesBack) {
  server.Answer(200, R"({"key": "first"})");
  EXPECT_EQ(ValueAfter(0), "first");
  server.Answer(200, R"({"key": "second"})");
  EXPECT_EQ(ValueAfter(kCacheSeconds - 100), "first");
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(ValueAfter(100), "second");
  server.Answer(200, R"({"key": "third"})");
  // The clock now reads 900, before the last fetch at 1000. Earlier, 900 was still within the
  // cache of the fetch at 0, and 1000 was just past it.
  EXPECT_EQ(ValueAfter(-100), "third");
}

TEST_F(RemoteFetch, FailureKeepsTheLastGoodValues) {
  EXPECT_EQ(LaunchAndFetch().failure, FetchFailure::Error) << "the server hung up";
  server.Answer(200, R"({"key": "good"})");
  ASSERT_EQ(ValueAfter(0), "good");
  // The cache runs out once, for all the cases below. A failed fetch must not renew it, or the
  // next case would never reach the server.
  host.clocks.now.seconds += kCacheSeconds;

  const struct {
    int status;
    std::string body;
    FetchFailure failure;
  } cases[] = {{200, R"({"key": )", FetchFailure::Error},
               {200, "[]", FetchFailure::Error},
               {500, R"({"key": "bad"})", FetchFailure::Error},
               {200, R"({"key": "too large"})" + std::string(Http::kMaxBodyBytes, ' '), FetchFailure::Error},
               {429, "", FetchFailure::Throttled}};
  for (const auto& each : cases) {
    // The first 20 characters are enough to tell the cases apart, and keep the padding of the
    // oversized one out of the message.
    SCOPED_TRACE(each.body.substr(0, 20));
    server.Answer(each.status, each.body);
    const FetchInfo info = LaunchAndFetch();
    EXPECT_EQ(info.status, FetchStatus::Failure);
    EXPECT_EQ(info.failure, each.failure);
    EXPECT_EQ(Remote().Find("key"), "good");
  }
}

// Numbers written short, as 1e14, take the most room once kept. The largest answer taken must still be read back at
// the next launch, or that launch would set the installation aside and forget the player's answer on consent.
TEST_F(RemoteFetch, TheLargestAnswerTakenIsReadBackAtTheNextLaunch) {
  const auto answerOf = [](size_t bytes) {
    std::string answer = R"({"key":"large")";
    // A member takes 8 characters and its hexadecimal number, as ,"1a":1e14 takes 10. Stopping 16
    // short of the limit leaves room for the last member and the closing brace.
    for (int member = 0; answer.size() + 16 < bytes; ++member) answer += fmt::format(R"(,"{:x}":1e14)", member);
    return answer + "}";
  };
  server.Answer(200, answerOf(LocalRemoteConfig::kMaxAnswerBytes));
  ASSERT_EQ(ValueAfter(0), "large");
  Launch();
  EXPECT_EQ(Remote().Find("key"), "large");
  EXPECT_THAT(host.diagnostics.storageTroubles, testing::IsEmpty());

  // Spaces after the brace keep this valid JSON, so only its size can be the reason for the
  // refusal.
  server.Answer(200, R"({"key": "too large"})" + std::string(LocalRemoteConfig::kMaxAnswerBytes, ' '));
  EXPECT_EQ(ValueAfter(kCacheSeconds), "large");
  EXPECT_EQ(Remote().LastFetch().failure, FetchFailure::Error);
}

TEST_F(RemoteFetch, SourceMayBeAFile) {
  ChangeSetting("remoteConfigSource", "data/tuning.json");
  EXPECT_EQ(LaunchAndFetch().status, FetchStatus::Failure);
  host.assets.patches["data/tuning.json"] = R"({"key": "from a file"})";
  // The clock has not moved since the failure above, so a failed fetch does not keep the next one
  // from trying again.
  EXPECT_EQ(ValueAfter(0), "from a file");

  host.assets.patches["data/tuning.json"] =
      R"({"key": "too large"})" + std::string(LocalRemoteConfig::kMaxAnswerBytes, ' ');
  EXPECT_EQ(ValueAfter(kCacheSeconds), "from a file");
  EXPECT_EQ(Remote().LastFetch().failure, FetchFailure::Error);
}

}  // namespace
}  // namespace Halcyra
