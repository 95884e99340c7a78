/*
 * Checks how ad revenue is gathered and reported. SendEventThreshold adds up each format in the
 * preferences and sends the sum once it is large or old enough, SendRevAOA reports at once, and
 * SendEventServer posts a form to the publisher's server. The first two are read back from the
 * captured reports, the last from the log and a local server.
 */
#include "engine/storage/Preferences.h"
#include "game/ads/AnalyticsRevenueAds.h"
#include "support/GameServiceTest.h"
#include "support/LoopbackServer.h"

namespace Halcyra {
namespace {

using namespace AnalyticsRevenueAds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class RevenueReport : public GameServiceTest {
 protected:
  // Answers the line that the post ends with.
  std::string Post() {
    // Counted before sending, so that a line logged right away is not missed. Any new line ends
    // the wait, so nothing else may log during a post.
    const size_t earlier = host.diagnostics.LogLines().size();
    SendEventServer(impression, AdFormat::banner);
    StepUntil([&] { return host.diagnostics.LogLines().size() > earlier; });
    return host.diagnostics.LogLines().back();
  }

  // The network name holds characters that have a meaning in a form, and one that takes two bytes
  // in UTF-8, to put the encoding to the test.
  ImpressionData impression{"ZZ", "A&B = caf\xC3\xA9+", "unit/1", "placement", 0.5, "banner"};
};

TEST_F(RevenueReport, ThresholdGathersEachFormatUntilItIsLargeOrOldEnough) {
  StartServices();
  SendEventThreshold(impression, AdFormat::banner);
  SendEventThreshold(impression, AdFormat::video_rewarded);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(Prefs().GetFloat("revenueAdvideo_rewarded"), 0.5f);

  // The second 0.5 brings the banner sum to 1.0 and sends it. The rewarded 0.5 is kept apart, or
  // the second call above would already have sent.
  SendEventThreshold(impression, AdFormat::banner);
  EXPECT_THAT(reports, ElementsAre(AllOf(StartsWith("ad_impression_threshold "), HasSubstr(R"("value":1.0,)"))));
  EXPECT_EQ(Prefs().GetString("time_login_check_revbanner"), DateTime::Now().ToString());

  impression.Revenue = 0.125;
  // This is the last second of the day, so 0.125 is only stored. One second later the date has
  // changed and the sum of 0.25 is sent, though it is far below 1.0.
  host.clocks.now.seconds = DateTime::Now().Midnight().seconds + kSecondsPerDay - 1;
  SendEventThreshold(impression, AdFormat::banner);
  host.clocks.now.seconds += 1;
  SendEventThreshold(impression, AdFormat::banner);
  SendEventThreshold(impression, AdFormat::video_rewarded);  // It has no stamp yet, so it is never old.
  EXPECT_THAT(reports, ElementsAre(testing::_, HasSubstr(R"("value":0.25,)")));

  // A missing stamp is never old, even with a limit of 0 days, while a stamp that cannot be read
  // counts as old.
  EXPECT_FALSE(CheckConditionDay("", 0));
  EXPECT_TRUE(CheckConditionDay("no date", 1));
}

TEST_F(RevenueReport, ThresholdsBelowZeroAreTheDefaults) {
  for (const char* key : {"config_max_day_send_revenue", "min_value_revenue"}) {
    SCOPED_TRACE(key);
    conditions.remoteValues = {{key, "-1"}};
    StartServices();
    // Clears the 0.5 of the round before. With it the sum would reach 1.0 and be sent for the
    // default threshold too.
    Prefs().SetFloat("revenueAdbanner", 0);
    SendEventThreshold(impression, AdFormat::banner);
    EXPECT_THAT(reports, IsEmpty());
  }
}

TEST_F(RevenueReport, AppOpenRecordNamesTheBannerNetwork) {
  StartServices();
  SendRevAOA(0.25);
  EXPECT_THAT(reports, ElementsAre(R"(revenue {"monetizing_network":"appopenads",)"
                                   R"("mediation_network":"banner_network","currency":"USD","revenue":0.25})"));
}

TEST_F(RevenueReport, ServerGetsAnEncodedFormAndItsFailuresAreLogged) {
  StartServices();
  // Without a server address the failure is still logged, which is what lets Post return.
  EXPECT_EQ(Post(), "SendAnalystic ex No server address is set.");

  LoopbackServer server;
  // The address ends in a slash, and the path must still begin with a single one.
  ChangeSetting("publisherServer", server.Address() + "/");
  StartServices();
  server.Answer(200, "");
  EXPECT_EQ(Post(), "SendAnalystic Done");
  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_THAT(request.head,
              AllOf(StartsWith("POST /api/firebase_analystic "), HasSubstr("application/x-www-form-urlencoded")));
  // A space becomes %20 and not a plus sign, the plus itself %2B, and the accented letter the two
  // bytes %C3%A9.
  EXPECT_EQ(request.body,
            "platform=0&packagename=com.example.halcyra&ad_platform=applovin&ad_source=A%26B%20%3D%20caf%C3%A9%2B"
            "&ad_unit_name=unit%2F1&ad_format=banner&currency=USD&value=0.5&appsflyer_id=" +
                AppsflyerID().value() + "&firebase_id=" + FirebaseID().value());

  // An answer with an error status is a failure, even though the request got through.
  server.Answer(503, "");
  EXPECT_THAT(Post(), AllOf(StartsWith("SendAnalystic ex"), HasSubstr("503")));
}

}  // namespace
}  // namespace Halcyra
