#include "game/screens/rewards/UiWin.h"

#include <utility>

#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/rewards/ForceBar.h"
#include "game/screens/rewards/Prizes.h"
#include "game/screens/rewards/RewardProgress.h"

namespace Halcyra::UI {
namespace {

constexpr int kDefaultShowRateGame = 4;
constexpr WaitSeconds kCelebrationDelay{0.5f};
constexpr WaitSeconds kClosingDelay{0.5f};

}  // namespace

void UiWin::OnStart() {
  btnCollectGold->clicked.Add(this, &UiWin::OnClickBtnNoThank);
  btnX3Coin->clicked.Add(this, &UiWin::OnClickBtnX3Coin);
}

void UiWin::OnLateFrame() {
  Prizes::ShowGain(*txtCoinBonus, MultipliedGold());
  txtCoinBonusFree->text = txtCoinBonus->text;
}

void UiWin::Init(int gold) {
  objFx->SetActive(false);
  CalculateGold(gold);
  txtCoin->text = "COLLECT " + std::to_string(Gold());
  btnCollectGold->Owner().SetActive(true);
  btnX3Coin->Owner().SetActive(true);
  btnX3Coin->Owner().Child(0).SetActive(true);
  btnX3Coin->Owner().Child(1).SetActive(false);
  OfferPayouts(false);
  forceBar->Run();

  StopRoutine(celebration);
  StopRoutine(closing);
  // Even when an earlier celebration was cut short before it could ask.
  if (Prizes::UseUpRateRequest(kDefaultShowRateGame)) isRatingDue = true;
  celebration = StartRoutine(Celebrate());
}

void UiWin::SetupRewardEndGame() { rewardProgress->CountWin(); }

int UiWin::MultipliedGold() const { return SaturatingMultiply(Gold(), forceBar->GetValue()); }

// Both go off together, so that one win cannot be paid twice while the screen closes, and each looks as live as it is.
void UiWin::OfferPayouts(bool isOffered) {
  btnCollectGold->interactable = isOffered;
  btnX3Coin->interactable = isOffered;
  isShowAd = !isOffered;
}

// Lands on the win of the Init that started it, before either payout, since any later Init stops it and no payout
// is offered until it lands.
Routine UiWin::Celebrate() {
  co_await kCelebrationDelay;
  if (!isShowAd) co_return;
  if (std::exchange(isRatingDue, false)) PopupRateGame::Instance()->Show();
  objFx->SetActive(true);
  OfferPayouts(true);
}

void UiWin::OnClickBtnNoThank() {
  SoundManager::Instance()->PlaySoundButton();
  OfferPayouts(false);
  Prizes::PayCoins(Gold(), "end_game");
  closing = StartRoutine(CloseSoon());
}

void UiWin::OnClickBtnX3Coin() {
  if (!isShowAd) OnRewardVideo();
}

void UiWin::OnRewardVideo() {
  if (!isShow) return;
  btnX3Coin->Owner().SetActive(false);
  OfferPayouts(false);
  forceBar->StopRunning();
  Prizes::PayCoins(MultipliedGold(), Helper::video_reward_end_game);
  SoundManager::Instance()->PlaySoundReward();
  closing = StartRoutine(CloseSoon());
}

// Lands on the paid win, with neither payout offered: a new win would have stopped it in its Init.
Routine UiWin::CloseSoon() {
  co_await kClosingDelay;
  if (!isShowAd) co_return;
  OnBackPressed();
}

}  // namespace Halcyra::UI
