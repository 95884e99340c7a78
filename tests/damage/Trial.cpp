/*
 * Starts a game for each seed and turns a loading error into a value, so that a test can judge it.
 */
#include "damage/Trial.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "damage/Tour.h"
#include "game/core/GameManager.h"

namespace Halcyra {

std::optional<std::string> Trial::Load() {
  constexpr int kMostFrames = 1200;
  try {
    player.Launch();
    for (int frame = 0; frame < kMostFrames && !GameManager::Instance(); ++frame) player.Step();
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(player.transcript.Count("error *"), 0u) << error.what();
    EXPECT_THAT(error.what(), testing::Not(testing::ContainsRegex("[[:cntrl:]]")));
    return error.what();
  }
  return {};
}

void Trial::ExpectToPlay() {
  // A fatal failure returns from here at once, so the tour never starts on a game that reported an
  // error.
  ASSERT_EQ(Load(), std::nullopt);
  EXPECT_NO_THROW(Tour(player).Take());
}

void RunTrials(int usualCount, const std::function<void(Trial&)>& run) {
  int first = 0;
  int count = usualCount;
  // "100 50" runs the seeds 100 to 149; without the variable they run from 0 to usualCount - 1.
  if (const char* seeds = std::getenv("HALCYRA_SEEDS")) std::istringstream(seeds) >> first >> count;
  for (int seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Trial trial{seed};
    EXPECT_NO_THROW(run(trial));
  }
}

}  // namespace Halcyra
