/*
 * Fills one slot from its data, with a skin's picture or a coin amount, and sets the rotation of
 * both widgets back late in the frame. OnStart finds the two scene objects that OnLateFrame turns.
 */
#include "game/screens/rewards/RewardLuckyWheel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerDataManager.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra::UI {

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& dataLuckyWheel) {
  bool showsCoins = true;
  if (dataLuckyWheel.Type == TypeGift::PET) {
    iconReward->sprite = Prizes::IconOf(dataLuckyWheel.Skin());
    txtNumberCoin->text = std::to_string(dataLuckyWheel.NumberCoinReplace);
    // For a pet the label holds the coins paid in its place, so it shows only if the skin is
    // already owned.
    showsCoins = Prizes::IsOwned(dataLuckyWheel.Skin());
  } else if (dataLuckyWheel.Type == TypeGift::GOLD) {
    iconReward->sprite = PlayerDataManager::Instance()->DataTexture.IconCoinLuckyWheel;
    txtNumberCoin->text = std::to_string(dataLuckyWheel.Amount);
  }
  txtNumberCoin->Owner().SetActive(showsCoins);
  iconReward->keepsAspect = true;
}

void RewardLuckyWheel::OnStart() {
  transIcon = iconReward->Owner();
  tranNumberCoin = txtNumberCoin->Owner();
}

void RewardLuckyWheel::OnLateFrame() {
  transIcon->SetRotation(kNoRotation);
  tranNumberCoin->SetRotation(kNoRotation);
}

}  // namespace Halcyra::UI
