/*
 * Keeps the main scene's assets back for 20 seconds to check that the loading bar waits at 0.8
 * with its screen opaque, then lets them arrive and expects a full bar and a lobby that can be
 * touched.
 */
#include "support/GameTest.h"

namespace Halcyra {
namespace {

using Loader = GameTest;

TEST_F(Loader, TheBarRestsUntilASlowSceneIsReady) {
  player.host.assets.hasArrived = false;
  Play(R"(ads app-open no-fill
          wait 20
          expect absent UiMainLobby
          expect state imgLoading fill 0.8
          expect state LoadingStartManager/group alpha 1)");
  player.host.assets.hasArrived = true;
  Play("within 1.5 state imgLoading fill 1 \n within 0.2 touchable UiMainLobby/btnShopVape");
}

}  // namespace
}  // namespace Halcyra
