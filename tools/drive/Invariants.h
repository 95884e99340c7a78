// What must hold after every frame, whatever the player does.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "drive/Watches.h"
#include "engine/core/Object.h"

namespace Halcyra::Drive {

class Player;

// Watches a player for as long as it exists. A breach throws std::runtime_error out of that frame.
class Invariants final : public Object {
 public:
  struct Census {
    size_t objects = 0;
    size_t tweens = 0;
    size_t routines = 0;
  };

  explicit Invariants(Player& player);

  const std::set<std::string>& ScreensReached() const { return screensReached; }
  const Census& Peak() const { return peak; }
  // The win screen's Init has just been called.
  void NoteWinOpened() { winWatch.NoteOpened(); }

 private:
  void Check();
  void CheckQuiet(bool isPlaying);
  void CheckCensus();
  void NoteScreens();
  void CountPayments(std::string_view placement);

  Player& player;
  CoverWatch coverWatch;
  AdLoadWatch adLoadWatch;
  WinWatch winWatch;
  ShellWatch shellWatch;
  BoostWatch boostWatch;
  SaberTorchWatch saberTorchWatch;
  std::set<std::string> screensReached;
  Census peak;
  float secondsSincePlay = 0;
  bool hasVibrated = false;
  bool wasPaidTwice = false;
};

}  // namespace Halcyra::Drive
