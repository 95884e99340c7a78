// Launches of the real game on spoilt files. By default a test tries a few seeds; scripts/soak-damage tries thousands,
// by setting HALCYRA_SEEDS to "FIRST COUNT".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/Player.h"
#include "engine/core/Random.h"

namespace Halcyra {

struct Trial {
  const int seed;
  Random random{static_cast<uint64_t>(seed)};
  Drive::Player player{{.seed = static_cast<uint64_t>(seed)}};

  // The error that stopped the loading, if one did. Any other kind of error fails the test.
  std::optional<std::string> Load();
  void ExpectToPlay();

  // Of a list that enough seeds go through completely, and a few sample evenly.
  template <typename List>
  auto& InTurn(List& list) const {
    constexpr size_t kPrime = 7919;
    return list[static_cast<size_t>(seed) * kPrime % list.size()];
  }
};

void RunTrials(int usualCount, const std::function<void(Trial&)>& run);

}  // namespace Halcyra
