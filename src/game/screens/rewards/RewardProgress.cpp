/*
 * Adds a win to the saved count, draws the count against the current reward's NumberWin, and on
 * completion clears it and opens the reward popup once the fill has had time to run. The index of
 * the current reward is also saved data: this code reads it and puts it back in range, but does
 * not move it on.
 */
#include "game/screens/rewards/RewardProgress.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/UiController.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra::UI {
namespace {

constexpr float kFillSeconds = 1;
constexpr int kFullPercent = 100;

void FillAfresh(Image& image, float fraction) {
  // An earlier fill must go first, or two tweens would drive the same image.
  Tweens::Kill(image);
  image.fillAmount = 0;
  Tweens::Fill(image, fraction, kFillSeconds);
}

}  // namespace

bool RewardProgress::CountWin() {
  Owner().SetActive(true);
  const RewardEndGame& reward = CurrentReward();
  Prizes::Show(*iconReward, *txtCoinReward, reward);
  Prizes::ShowIcon(*iconRewardBg, reward);

  PlayerDataManager& store = *PlayerDataManager::Instance();
  const int wins = SaturatingAdd(store.GetProcessReceiveRewardEndGame(), 1);
  store.SetProcessReceiveRewardEndGame(wins);
  // A chest's prize moves the sequence on and leaves the count, which may then exceed what the next reward needs.
  ShowProgress(std::clamp(wins, 0, reward.NumberWin), reward.NumberWin);
  // With NumberWin 3 and 2 wins saved, this win makes 3: the bar fills to 100%, the count goes
  // back to 0 and the popup follows.
  if (wins < reward.NumberWin) return false;

  store.SetProcessReceiveRewardEndGame(0);
  StartRoutine(HandOver(reward));
  return true;
}

const RewardEndGame& RewardProgress::CurrentReward() const {
  PlayerDataManager& store = *PlayerDataManager::Instance();
  const int index = store.GetCurrentIndexRewardEndGame();
  // An index outside the list restarts the sequence at 0, and that is saved. An empty list still
  // makes at() throw.
  if (index < 0 || index >= static_cast<int>(dataRewards.Datas.size())) store.SetCurrentIndexRewardEndGame(0);
  return dataRewards.Datas.at(static_cast<size_t>(store.GetCurrentIndexRewardEndGame()));
}

void RewardProgress::ShowProgress(int wins, int winsNeeded) {
  const float fraction = static_cast<float>(wins) / static_cast<float>(winsNeeded);
  FillAfresh(*imgProcessReward, fraction);
  FillAfresh(*iconReward, fraction);
  // Whole-number division rounds down, so 2 wins of 3 show 200 / 3 = 66%. winsNeeded must be above
  // zero.
  const int percentReward = wins * kFullPercent / winsNeeded;
  SetPercentReward(percentReward);
}

void RewardProgress::SetPercentReward(int percent) {
  // The counter is built once and replayed from tmpPercent, which ShowPercent updates at each
  // step. So the number runs on from what is on screen, while the images refill from empty.
  if (!tweenCoin) {
    tweenCoin = Tweens::Count(*this, 0, 0, kFillSeconds, [this](int shown) { ShowPercent(shown); }).SetReusable();
  }
  tweenCoin->Replay(tmpPercent, percent);
}

void RewardProgress::ShowPercent(int percent) {
  tmpPercent = percent;
  txtProcessReward->text = std::to_string(percent) + "%";
}

// Taken by value, so that the coroutine keeps its own copy across the wait.
Routine RewardProgress::HandOver(RewardEndGame reward) {
  co_await WaitSeconds{kFillSeconds};
  Hub().OpenPopupReward(reward, TypeDialogReward::END_GAME);
}

}  // namespace Halcyra::UI
