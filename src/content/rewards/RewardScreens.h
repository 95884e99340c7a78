// The reward screens. Each is added to `screens` hidden, and no flow of the game shows it.
#pragma once

namespace Halcyra {
class PlayerDataManager;
class SceneObject;
struct DataLuckyWheel;
struct DataRewardEndGame;
}  // namespace Halcyra

namespace Halcyra::Content {

// All of those below.
void BuildRewardScreens(SceneObject& screens, const PlayerDataManager& data);

void BuildWheelScreen(SceneObject& screens, const DataLuckyWheel& catalogue);
void BuildChestScreen(SceneObject& screens);
void BuildWinScreen(SceneObject& screens, const DataRewardEndGame& rewards);
void BuildLoseScreen(SceneObject& screens);
void BuildProgressPopup(SceneObject& screens, const DataRewardEndGame& rewards);
void BuildRewardPopup(SceneObject& screens);

}  // namespace Halcyra::Content
