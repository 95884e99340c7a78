/*
 * Runs the driver as a separate process, feeds it a script on standard input, and checks its exit
 * status and what it printed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace Halcyra {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
};

Outcome RunDriver(const std::string& script, const std::string& options = "") {
  // The quotes around END stop the shell from expanding anything in the script, and 2>&1 puts the
  // complaints into the same pipe as the output. A script must not contain a line that is just
  // END, which would cut it short.
  const std::string command = fmt::format("{} {} - 2>&1 <<'END'\n{}\nEND", HALCYRA_DRIVER, options, script);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // An int, since a char could not tell EOF from a byte of 0xFF.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int result = pclose(pipe);
  return {WEXITSTATUS(result), output};
}

// Every journey relies on these failing.
TEST(DriveTest, AFailureHasItsStatusAndNamesItsLine) {
  struct Case {
    const char* script;
    int status;
    const char* complaint;
  };
  // Status 2 goes to a script that cannot be understood, 1 to one that is well formed but fails as
  // it runs.
  for (const auto& [script, status, complaint] : {
           Case{"wait 1\njump", 2, "line 2: there is no command 'jump'"},
           Case{"wait soon", 2, "line 1: expected seconds"},
           Case{"network off now", 2, "line 1: expected the end of the line"},
           Case{"repeat 2\nwait 1", 2, "line 1: this repeat has no end"},
           Case{"tap Nothing", 1, "line 1: there is no Nothing"},
           Case{"wait 2\ntap btnShopVape", 1, "line 2: btnShopVape cannot be touched: LoadingStartManager"},
           Case{"expect hidden imgLoading", 1, "visible is true"},
           Case{"expect hidden Nothing", 1, "there is no Nothing"},
           Case{"within 0.1 state imgLoading fill > 0.5", 1, "after 0.1 s"},
           Case{"pref GOLD 5\nexpect pref GOLD < 5", 1, "GOLD is 5"},
           Case{"wait 0.5\nexpect next ad banner load\nexpect next ad app-open load", 1, "line 3: no later line"},
           Case{"wait 0.5\nexpect lines 0 ad * load", 1, "line 2: the count"},
       }) {
    const Outcome outcome = RunDriver(script);
    EXPECT_EQ(outcome.status, status) << script;
    EXPECT_THAT(outcome.output, HasSubstr(complaint));
  }
  EXPECT_EQ(RunDriver("", "--size 0x0").status, 2);
}

TEST(DriveTest, ASeedAndAScriptReproduceARun) {
  const Outcome first = RunDriver("monkey 150", "--seed 7");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(RunDriver("monkey 150", "--seed 7").output, first.output);
  // Without a seed that gives another run, the equality above would also hold for a driver that
  // ignores its seed.
  EXPECT_NE(RunDriver("monkey 150", "--seed 8").output, first.output);
}

TEST(DriveTest, ShowPrintsOnlyTheMembersThatAnObjectHas) {
  // Both braces are part of the match, so one member more or less would fail it.
  EXPECT_THAT(RunDriver("show imgLoading").output,
              HasSubstr(R"(0.000 state imgLoading {"visible":true,"fill":0.0,"x":0.0,"y":0.0})"));
}

}  // namespace
}  // namespace Halcyra
