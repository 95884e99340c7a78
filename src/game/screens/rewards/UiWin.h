// Pays the coins of a won game, as they are or multiplied by the force bar. Whoever shows it then calls Init.
#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Text;

namespace UI {

class ForceBar;
class RewardProgress;

class UiWin : public UICanvas {
 public:
  Handle<Button> btnCollectGold;
  // Its first two children are its two looks.
  Handle<Button> btnX3Coin;
  Handle<Text> txtCoin;
  Handle<Text> txtCoinBonus;
  Handle<Text> txtCoinBonusFree;
  Handle<ForceBar> forceBar;
  Handle<RewardProgress> rewardProgress;
  Handle<SceneObject> objFx;

  virtual void Init(int gold);
  int Gold() const { return _gold; }
  // Counts the win towards the next end-game reward. Init does not.
  void SetupRewardEndGame();

 protected:
  void OnStart() override;
  void OnDisable() override { isRatingDue = false; }
  // Late, so that the offer is that of the segment where the handle is drawn.
  void OnLateFrame() override;
  virtual void CalculateGold(int gold) { SetGold(gold); }
  void SetGold(int gold) { _gold = gold; }

 private:
  int MultipliedGold() const;
  void OfferPayouts(bool isOffered);
  Routine Celebrate();
  void OnClickBtnNoThank();
  void OnClickBtnX3Coin();
  void OnRewardVideo();
  Routine CloseSoon();

  int _gold = 0;
  bool isShowAd = false;  // The x button does nothing meanwhile.
  // Each Init stops both, so that what an earlier win started cannot land on this one.
  RoutineId celebration = RoutineId::None;
  RoutineId closing = RoutineId::None;
  // The rating is asked for once, at the celebration of the win that used up the request.
  bool isRatingDue = false;
};

}  // namespace UI
}  // namespace Halcyra
