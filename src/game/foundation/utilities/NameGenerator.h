#pragma once

#include <array>
#include <string_view>

#include "engine/core/Random.h"

namespace Halcyra::inline Utilities {

// Short nicknames to show for other players.
struct NameGenerator {
  static const std::array<std::string_view, 154> Names;

  static std::string_view GetName() { return GameRandom().Pick(Names); }
};

}  // namespace Halcyra::inline Utilities
