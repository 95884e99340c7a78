/*
 * Shows the coin total and animates its changes. OnStart shows the saved coins at once and then
 * listens to actionUITop; each coin event replays a single tween and pulses the coin. ShowCoins
 * writes the text and tmpCoin together, so the next count begins at the figure on show.
 */
#include "game/screens/UiTop.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra {
namespace {

constexpr float kCountSeconds = 0.3f;
constexpr float kPulseScale = 1.4f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.05f;

int WalletCoins() { return GameManager::Instance()->Profile().GetGold(); }

}  // namespace

void UiTop::OnStart() {
  btnSetting->clicked.Add(this, &UiTop::OnClickBtnSetting);
  UpdateUiGold(TypeItem::Coin);
  PlayerDataManager::Instance()->actionUITop.Add(this, &UiTop::UpdateUIHaveAnim);
}

void UiTop::UpdateUiGold(TypeItem type) {
  if (type == TypeItem::Coin) ShowCoins(PlayerDataManager::Instance()->GetGold());
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
  if (type != TypeItem::Coin) return;
  SetTextCoin(WalletCoins());
  PlayAnimationScale(*transCoin);
}

void UiTop::SetTextCoin(int coin) {
  if (!tweenCoin) {
    tweenCoin = Tweens::Count(*this, tmpCoin, coin, kCountSeconds, [this](int coins) { ShowCoins(coins); });
    // The wallet is read again at the end, since its total may have changed during the count.
    tweenCoin->SetReusable().OnComplete([this] { ShowCoins(WalletCoins()); });
  }
  // A change in the middle of a count sets off from the figure reached so far.
  tweenCoin->Replay(tmpCoin, coin);
}

void UiTop::PlayAnimationScale(SceneObject& transformScale) {
  Tweens::Scale(transformScale, kPulseScale, kSwellSeconds).OnComplete([&transformScale] {
    Tweens::Scale(transformScale, 1, kShrinkSeconds);
  });
}

void UiTop::ShowCoins(int coins) {
  tmpCoin = coins;
  txtGold->text = std::to_string(coins);
}

}  // namespace Halcyra
