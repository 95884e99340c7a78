/*
 * One chest in the key popup: its active button marks it as closed, and opening it reports back
 * through the popup handle given to Init.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/DataRewardEndGame.h"

namespace Halcyra {

class Button;
class Image;
class Text;

namespace UI {

class PopupChestKey;

class ItemChest final : public Component {
 public:
  // The closed chest.
  Handle<Button> btnChest;
  Handle<Image> imgIconReward;
  Handle<SceneObject> objRewardCoin;
  Handle<Text> txtAmountCoin;

  // Closes the chest again.
  void Init(PopupChestKey& popup, const RewardEndGame& reward);
  bool IsClosed() const;

 protected:
  void OnStart() override;

 private:
  void OnClickBtnChest();
  void GiveCoins();
  void GivePrize();

  Handle<PopupChestKey> popupChestKey;
  // A copy, so the reward passed to Init need not outlive that call.
  RewardEndGame _reward;
};

}  // namespace UI
}  // namespace Halcyra
