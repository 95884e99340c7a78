/*
 * Checks what the local services keep from one launch to the next: the journals of crashes and
 * analytics, and the installation with its device id. The tests launch the game over one in-memory
 * storage, move its clock, fill the disk or plant damaged bytes. Then they read the files back, or
 * look at the troubles that the host was told.
 */
#include <sstream>
#include <stdexcept>

#include "hosts/headless/MemoryStorage.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/CrashReports.h"
#include "services/local/Installation.h"
#include "services/local/Journal.h"
#include "support/ServicesTest.h"

namespace Halcyra {
namespace {

class LocalRecords : public ServicesTest {
 protected:
  std::vector<nlohmann::json> ReadJournal(const std::string& name) {
    host.storage->Flush();
    const std::string text = host.storage->Read(name).value_or("");
    EXPECT_LE(text.size(), Journal::kMaxBytes);
    std::vector<nlohmann::json> entries;
    std::istringstream lines(text);
    // Each line has to be a whole JSON value: one cut in half would make parse throw and so fail
    // the test.
    for (std::string line; std::getline(lines, line);) entries.push_back(nlohmann::json::parse(line));
    return entries;
  }

  std::string DeviceIdAtLaunch() {
    Launch();
    return Services::Current().attribution.DeviceId();
  }
};

TEST_F(LocalRecords, JournalOutlastsTheRunAndDropsOnlyItsOldestWholeLines) {
  Launch();
  // Escaped in JSON, a newline takes two bytes, so each entry is over 2000 bytes long. Written
  // raw, it would break the entry into several lines.
  for (int i = 0; i < 100; ++i) Services::Current().crashReports.Log(std::to_string(i) + std::string(1000, '\n'));
  Launch();
  // With its JSON around it, this message alone exceeds the bound. It is left out without pushing
  // out the others, so message 99 is the last but one below.
  Services::Current().crashReports.Log(std::string(Journal::kMaxBytes, 'x'));
  Services::Current().crashReports.LogException(std::runtime_error("not UTF-8: \xFF"));

  const auto entries = ReadJournal("crashes.jsonl");
  ASSERT_GT(entries.size(), 25u);
  EXPECT_THAT(entries.rbegin()[1]["details"]["message"].get<std::string>(), testing::StartsWith("99\n"));
  EXPECT_EQ(entries.back()["event"], "non_fatal");
}

TEST_F(LocalRecords, AnalyticsCollectOnlyOnceSwitchedOnAndCountAVisitAfterIdling) {
  Launch();
  AnalyticsService& analytics = Services::Current().analytics;
  analytics.LogEvent("early", {});
  analytics.SetCollectionEnabled(true);
  analytics.SetIdleTimeout(100);
  // With a timeout of 100, the pauses of 0 and 99 seconds stay within the first visit, and the one
  // of exactly 100 starts the second.
  for (const double idleSeconds : {0, 99, 100}) {
    host.clocks.now.seconds += idleSeconds;
    analytics.LogEvent("event", {});
  }

  std::vector<std::string> events;
  for (const auto& entry : ReadJournal("analytics.jsonl")) events.push_back(entry["event"]);
  EXPECT_THAT(events, testing::ElementsAre("visit", "event", "event", "visit", "event"));
}

TEST_F(LocalRecords, IdLastsUntilADamagedInstallationIsSetAside) {
  const std::string id = DeviceIdAtLaunch();
  EXPECT_EQ(DeviceIdAtLaunch(), id);

  Quit();
  // This is valid JSON, but a list, and counts as damaged all the same.
  host.storage->Replace(Installation::kFileName, "[1]");
  EXPECT_NE(DeviceIdAtLaunch(), id);
  EXPECT_EQ(host.storage->Read("installation.json.damaged"), "[1]");
  EXPECT_THAT(host.diagnostics.storageTroubles, testing::SizeIs(1));
}

TEST_F(LocalRecords, TheLineAboutADamagedFileQuotesItsBytesPrintably) {
  // A letter, a terminal's command introducer in UTF-8, and a byte that is no UTF-8.
  host.storage->Replace(Installation::kFileName, "{\"analyticsId\": \"\xC3\xA9\xC2\x9B\xFF\"}");
  Launch();
  ASSERT_THAT(host.diagnostics.storageTroubles, testing::SizeIs(1));
  const std::string& line = host.diagnostics.storageTroubles.front();
  // Only the letter, C3 A9, stays as it is. C2 9B is valid UTF-8 but a control character, so it is
  // escaped just like the stray FF.
  EXPECT_THAT(line, testing::HasSubstr("'\"\xC3\xA9\\xC2\\x9B\\xFF'"));
  EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[[:cntrl:]]")));
}

TEST_F(LocalRecords, AJournalThatCannotBeSavedSaysSoOnceUntilASaveGoesThrough) {
  auto& disk = static_cast<MemoryStorage&>(*host.storage);
  Launch();
  const auto logMany = [](int count) {
    for (int line = 0; line < count; ++line) Services::Current().crashReports.Log("line");
  };
  disk.isFull = true;
  logMany(50);
  EXPECT_THAT(host.diagnostics.storageTroubles, testing::SizeIs(1));
  disk.isFull = false;
  // Once saves go through again, the next failure is news: 100 lines meet a full disk, but only
  // two troubles are told.
  logMany(2);
  disk.isFull = true;
  logMany(50);
  Quit();
  EXPECT_THAT(host.diagnostics.storageTroubles,
              testing::ElementsAre(testing::HasSubstr("crashes.jsonl could not be saved"),
                                   testing::HasSubstr("crashes.jsonl could not be saved")));
}

}  // namespace
}  // namespace Halcyra
