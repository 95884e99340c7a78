/*
 * Builds the hidden popup that shows the progress towards the next end-game reward. Its continue
 * button calls the same handler as a press of back, so a change to OnBackPressed affects both ways
 * out.
 */
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/screens/rewards/PopupShowRewards.h"
#include "game/screens/rewards/RewardProgress.h"

namespace Halcyra::Content {

void BuildProgressPopup(SceneObject& screens, const DataRewardEndGame& rewards) {
  const RewardUi ui;
  auto root = ui.Group(screens, "PopupShowRewards").Hidden();
  auto& popup = root.Add<UI::PopupShowRewards>();
  auto panel = ui.RibbonDialog(root, {900, 1160}, "Next Reward");
  popup.rewardProgress = ui.Progress(panel, rewards).Top(140);
  ui.PrimaryButton(panel, "btnExit", "CONTINUE")
      .Bottom(Theme::kPanelPadding + Theme::kGap)
      ->clicked.Add(&popup, &UI::PopupShowRewards::OnBackPressed);
}

}  // namespace Halcyra::Content
