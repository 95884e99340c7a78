#include "game/screens/rewards/PopupShowRewards.h"

#include "game/screens/rewards/Prizes.h"
#include "game/screens/rewards/RewardProgress.h"

namespace Halcyra::UI {
namespace {

constexpr int kDefaultShowRateGame = 1000;

}  // namespace

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShow) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
  const bool isComplete = rewardProgress->CountWin();
  // Kept on purpose: the progress popup uses up the "showRate" request too.
  if (!isComplete) Prizes::UseUpRateRequest(kDefaultShowRateGame);
}

}  // namespace Halcyra::UI
