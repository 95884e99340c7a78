/*
 * Opens one chest for one key. A click without a key only shows a message; otherwise the chest
 * gives either the popup's prize or random coins, then takes the key and has the popup redraw its
 * keys and buttons. Init has to run before a click, as it supplies the popup and the prize that
 * the click reads.
 */
#include "game/screens/rewards/ItemChest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "game/screens/rewards/PopupChestKey.h"
#include "game/screens/rewards/Prizes.h"

namespace Halcyra::UI {

void ItemChest::OnStart() { btnChest->clicked.Add(this, &ItemChest::OnClickBtnChest); }

void ItemChest::Init(PopupChestKey& popup, const RewardEndGame& reward) {
  popupChestKey = popup;
  _reward = reward;
  btnChest->Owner().SetActive(true);
  objRewardCoin->SetActive(false);
  popup.IsOpenPrize = false;
  txtAmountCoin->Owner().SetActive(false);
  imgIconReward->Owner().SetActive(false);
}

bool ItemChest::IsClosed() const { return btnChest->Owner().IsActiveSelf(); }

void ItemChest::OnClickBtnChest() {
  Profile& wallet = GameManager::Instance()->Profile();
  if (wallet.GetKey() <= 0) return PopupDialogCanvas::Instance()->Show("Not Enough Key");

  SoundManager::Instance()->PlaySoundReward();
  btnChest->Owner().SetActive(false);
  // The prize needs at least one watched video, and GivePrize sets IsOpenPrize on the shared popup
  // so that the other chests then hold coins.
  if (popupChestKey->NumberWatchVideo > 0 && !popupChestKey->IsOpenPrize) {
    GivePrize();
  } else {
    GiveCoins();
  }
  wallet.AddKey(-1, Helper::video_reward_chest_key);
  // Comes last, because it reads the key count and asks which chests are still closed.
  popupChestKey->SetLayoutKey();
}

void ItemChest::GiveCoins() {
  const int coins = Helper::GetRandomGoldReward();
  objRewardCoin->SetActive(true);
  Prizes::ShowGain(*txtAmountCoin, coins);
  Prizes::PayCoins(coins, Helper::video_reward_chest_key);
}

// Shown first: once it is paid, a new skin counts as owned.
void ItemChest::GivePrize() {
  popupChestKey->IsOpenPrize = true;
  Prizes::Show(*imgIconReward, *txtAmountCoin, _reward);
  Prizes::Pay(_reward, Helper::video_reward_chest_key);
  Prizes::MoveToNextReward();
}

}  // namespace Halcyra::UI
