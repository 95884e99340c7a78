#pragma once

#include "game/play/vape/UIGameplayVape.h"
#include "game/play/vape/Vape.h"
#include "support/GameTest.h"

namespace Halcyra {

// The real game, playing the first vape, with no interstitial to get in the way.
class VapePlayTest : public GameTest {
 protected:
  void SetUp() override { Play("ads interstitial no-fill \n include " HALCYRA_JOURNEYS "/steps/vape.drive"); }

  static UIGameplayVape& VapeScreen() { return Get<UIGameplayVape>("UiGameplayVape"); }
  static Vape& HeldVape() { return *VapeScreen().CurrentVape(); }
};

}  // namespace Halcyra
