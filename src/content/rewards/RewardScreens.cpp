/*
 * Builds the six reward screens under one parent, handing on the wheel catalogue and the end-game
 * rewards, which must be loaded by then because the builders read them at once.
 */
#include "content/rewards/RewardScreens.h"

#include "game/core/PlayerDataManager.h"

namespace Halcyra::Content {

void BuildRewardScreens(SceneObject& screens, const PlayerDataManager& data) {
  BuildWheelScreen(screens, data.DataLuckyWheel);
  BuildChestScreen(screens);
  BuildWinScreen(screens, data.DataRewardEndGame);
  BuildLoseScreen(screens);
  BuildProgressPopup(screens, data.DataRewardEndGame);
  BuildRewardPopup(screens);
}

}  // namespace Halcyra::Content
