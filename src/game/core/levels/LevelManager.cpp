/*
 * Settles how a level ended: EndGame stores a result while none is decided, and otherwise logs a
 * warning with both names.
 */
#include "game/core/levels/LevelManager.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Log.h"

namespace Halcyra {
namespace {

const char* NameOf(LevelResult result) {
  // Indexed by the numeric value of the result, so the names must follow the order of LevelResult.
  constexpr std::array kNames{"NotDecided", "Win", "Lose"};
  return kNames.at(static_cast<size_t>(result));
}

}  // namespace

void LevelManager::EndGame(LevelResult levelResult) {
  if (result == LevelResult::NotDecided) {
    // Passing NotDecided leaves the level open, so a later call can still decide it.
    result = levelResult;
    return;
  }
  Log::Warning(
      fmt::format("Level has already ended with result ${} but another request for result ${} is still being sent!",
                  NameOf(result), NameOf(levelResult)));
}

}  // namespace Halcyra
