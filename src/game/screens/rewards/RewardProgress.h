// Counts wins towards the present end-game reward, and shows how far the player has come.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/DataRewardEndGame.h"

namespace Halcyra {

class Image;
class Text;
class Tween;

namespace UI {

class RewardProgress final : public Component {
 public:
  Handle<Image> iconRewardBg;
  // Both fill with the progress.
  Handle<Image> iconReward;
  Handle<Image> imgProcessReward;
  Handle<Text> txtProcessReward;
  Handle<Text> txtCoinReward;
  DataRewardEndGame dataRewards;

  // Shows the display too. Returns whether the win completes the reward, which then goes to the hub.
  bool CountWin();

 private:
  const RewardEndGame& CurrentReward() const;
  void ShowProgress(int wins, int winsNeeded);
  void SetPercentReward(int percent);
  void ShowPercent(int percent);
  Routine HandOver(RewardEndGame reward);

  Handle<Tween> tweenCoin;
  int tmpPercent = 0;  // As shown now.
};

}  // namespace UI
}  // namespace Halcyra
