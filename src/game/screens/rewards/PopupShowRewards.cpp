#include "game/screens/rewards/PopupShowRewards.h"

#include "game/screens/rewards/Prizes.h"
#include "game/screens/rewards/RewardProgress.h"

namespace Halcyra::UI {

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShow) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
  const bool isComplete = rewardProgress->CountWin();
  if (!isComplete) Prizes::UseUpRateRequest();
}

}  // namespace Halcyra::UI
