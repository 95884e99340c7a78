#pragma once

#include "game/ads/GameService.h"
#include "support/ServicesTest.h"

namespace Halcyra {

// The service start-up, without the rest of the game.
class GameServiceTest : public ServicesTest {
 protected:
  GameService& LaunchGameService() {
    Launch();
    return GameWorld().Build("GameService", nullptr, {}).Add<GameService>();
  }

  GameService& StartServices() {
    GameService& service = LaunchGameService();
    Wait(0.2f);
    return service;
  }
};

}  // namespace Halcyra
