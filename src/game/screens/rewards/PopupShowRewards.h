#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra::UI {

class RewardProgress;

// Counts one more win towards the end-game reward each time it is asked to show, even while it is showing.
class PopupShowRewards final : public UICanvas {
 public:
  Handle<RewardProgress> rewardProgress;

  void Show(bool isShown, bool isHideMain = true) override;

 private:
  void SetupRewardEndGame();
};

}  // namespace Halcyra::UI
