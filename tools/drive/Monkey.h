// Seeded random play, in a world that keeps changing under it.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Halcyra {

class SceneObject;
class UIGameplay;

namespace Drive {

class Invariants;
class Player;

class Monkey {
 public:
  explicit Monkey(Player& player);

  // Checks the Invariants throughout, walks back to the lobby at the end, and prints a summary. A failure throws
  // std::runtime_error and names the seed.
  void Play(int events);

 private:
  struct Move {
    int weight;
    void (Monkey::*make)();
  };

  void MakeRandomMove();
  void WalkBackToLobby();

  void TapControl();
  void TapAnywhere();
  void Hold();
  void PressOrLiftFinger();
  void SlideFinger();
  void Drag();
  void Shake();
  void Wait();
  void DealWithAd();
  void ChangeAdSupply();
  void ChangeNetwork();
  void ChangeConsent();
  void Leave();
  void MoveClock();
  void Restart();

  // Combinations that play rarely meets by chance.
  void FireAndBoost();
  void BackDuringFire();
  void CoverPlay();
  void OpenRewardTwice();
  void EmptyThenCover();
  void BoostThenFire();
  void BreatheOutThenCover();
  void RefillThenCover();
  void ColourThenLeave();
  void PlayAnItem();

  bool TapIfTouchable(SceneObject& control);
  // With a finger of its own, which the combination lifts before it ends. Answers whether the area took it.
  bool PressHoldArea(const UIGameplay& screen);
  void LiftHoldArea();
  void PickTouchMode(const UIGameplay& screen);
  // Holds the area for at most that long, until the item has at most `level` left.
  void HoldUntilLevel(const UIGameplay& screen, float level, float seconds);
  // Settings, the ad-break notice that a control brings, or the network gone, while play goes on underneath.
  void CoverSoon(UIGameplay& screen);

  bool OneIn(int count) { return random.Int(0, count) == 0; }
  Vec2 AnyPixel();
  // A control that can be touched now, or any pixel if there is none.
  Vec2 ControlPixel();

  Player& player;
  Random random;
  Invariants* invariants = nullptr;
  // How often PlayAnItem has chosen each of the items that the lobby leads to.
  std::array<int, 4> itemsChosen{};
};

}  // namespace Drive
}  // namespace Halcyra
