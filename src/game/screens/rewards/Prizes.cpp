/*
 * Shows and pays prizes under one rule: a skin the player lacks is given as itself, and one
 * already owned becomes coins. Ownership is looked up afresh on each call, so a prize has to be
 * shown before Pay, which can change the answer. The saved reward index and the one-time rate
 * request are handled here too.
 */
#include "game/screens/rewards/Prizes.h"

#include <string>

#include "engine/core/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra::UI::Prizes {
namespace {

// Not the play screens' "ShowRate". Kept on purpose as two keys, which saved games hold apart.
constexpr const char* kShowRateKey = "showRate";

PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

}  // namespace

bool IsOwned(const RewardEndGame& prize) { return Store().GetUnlockSkin(prize.Type, prize.Id); }

const Sprite* IconOf(const RewardEndGame& prize) {
  return IsOwned(prize) ? Store().DataTexture.IconCoin : Store().DataTextureSkin.GetIcon(prize.Type, prize.Id);
}

void ShowIcon(Image& image, const RewardEndGame& prize) {
  image.sprite = IconOf(prize);
  image.SetNativeSize();
  image.Owner().SetActive(true);
}

void Show(Image& image, Text& amount, const RewardEndGame& prize) {
  ShowIcon(image, prize);
  // Hidden first so that an amount left from an earlier prize does not stay beside a new skin. An
  // owned skin worth 500 coins shows the coin icon and "+500".
  amount.Owner().SetActive(false);
  if (IsOwned(prize)) ShowGain(amount, prize.NumberCoinReplace);
}

void ShowGain(Text& label, int coins) {
  label.text = "+" + std::to_string(coins);
  label.Owner().SetActive(true);
}

void Pay(const RewardEndGame& prize, std::string_view source) {
  if (IsOwned(prize)) {
    PayCoins(prize.NumberCoinReplace, source);
  } else {
    Store().SetUnlockSkin(prize.Type, prize.Id);
  }
}

void PayCoins(int coins, std::string_view source) { GameManager::Instance()->Profile().AddGold(coins, source); }

void MoveToNextReward() {
  // At the largest int the index stays put and does not wrap to a negative one.
  Store().SetCurrentIndexRewardEndGame(SaturatingAdd(Store().GetCurrentIndexRewardEndGame(), 1));
}

bool UseUpRateRequest(int configDefault) {
  ZephonRemoteConfig::GetIntConfig("config_show_rate_game", configDefault);
  // The request succeeds while the saved flag is 0; setting it to 1 makes later calls return
  // false.
  if (Prefs().GetInt(kShowRateKey) != 0) return false;
  Prefs().SetInt(kShowRateKey, 1);
  return true;
}

}  // namespace Halcyra::UI::Prizes
