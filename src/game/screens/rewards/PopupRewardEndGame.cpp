/*
 * Shows a reward with the buttons that suit where it came from, then advances the end-game
 * sequence as it closes. Init picks the buttons: video and close after a game, claim alone for the
 * wheel. The close and claim buttons share one handler, while OnRewardedVideo pays before it moves
 * on.
 */
#include "game/screens/rewards/PopupRewardEndGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"

namespace Halcyra::UI {

void PopupRewardEndGame::OnStart() {
  btnClose->clicked.Add(this, &PopupRewardEndGame::OnClickBtnClose);
  btnClaim->clicked.Add(this, &PopupRewardEndGame::OnClickBtnClose);  // Kept on purpose: claiming pays nothing.
  btnVideo->clicked.Add(this, &PopupRewardEndGame::OnClickBtnVideo);
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
  _reward = reward;
  objParentRewards->SetActive(false);
  Prizes::Show(*imgIcon, *txtCoinReplace, reward);
  if (type == TypeDialogReward::END_GAME) {
    ShowButtons(false);
  } else if (type == TypeDialogReward::LUCKY_WHEEL) {
    ShowButtons(true);
    // Has to follow Prizes::Show, which turns this label on when the skin is already owned.
    txtCoinReplace->Owner().SetActive(false);
  }
}

void PopupRewardEndGame::ShowButtons(bool isClaim) {
  btnClaim->Owner().SetActive(isClaim);
  btnVideo->Owner().SetActive(!isClaim);
  btnClose->Owner().SetActive(!isClaim);
}

void PopupRewardEndGame::ActiveReward() {
  objParentRewards->SetActive(true);
  SoundManager::Instance()->PlaySoundReward();
}

void PopupRewardEndGame::OnRewardedVideo() {
  if (!isShow) return;
  Prizes::Pay(_reward, Helper::video_reward_end_game);
  SetupNextReward();
  OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnClose() {
  // With the setting off, the index and the progress stay as they are, so the same reward remains
  // current.
  if (ZephonRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true)) SetupNextReward();
  OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

void PopupRewardEndGame::OnClickBtnVideo() { SoundManager::Instance()->PlaySoundButton(); }

void PopupRewardEndGame::SetupNextReward() {
  // Progress restarts together with the move, so the next reward begins from 0.
  PlayerDataManager::Instance()->SetProcessReceiveRewardEndGame(0);
  Prizes::MoveToNextReward();
}

}  // namespace Halcyra::UI
