/*
 * Sends one entry of each kind through the logger, quits, and reads the stored crash reports back,
 * one JSON object per line, as pairs of event and message.
 */
#include <sstream>
#include <stdexcept>

#include "game/foundation/Logger.h"
#include "support/ServicesTest.h"

namespace Halcyra {
namespace {

using LoggerTest = ServicesTest;

TEST_F(LoggerTest, LinesAndExceptionsReachTheCrashReportsAndWarningsDoNot) {
  Launch();
  Logger::Log("shop opened");
  Logger::LogWarning("a warning");
  Logger::LogError("an error line");
  Logger::LogError(std::out_of_range("skin 9 of 3"));
  Quit();

  std::vector<std::pair<std::string, std::string>> entries;
  std::istringstream lines(host.storage->Read("crashes.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto entry = nlohmann::json::parse(line);
    entries.emplace_back(entry["event"], entry["details"]["message"]);
  }
  // The error given as text is left out like the warning; only the one given as an exception
  // becomes a non_fatal entry.
  EXPECT_THAT(entries,
              testing::ElementsAre(testing::Pair("log", "shop opened"), testing::Pair("non_fatal", "skin 9 of 3")));
}

}  // namespace
}  // namespace Halcyra
