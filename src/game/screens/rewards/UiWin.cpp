#include "game/screens/rewards/UiWin.h"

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
  StartRoutine(Celebrate(Prizes::UseUpRateRequest(kDefaultShowRateGame)));
}

void UiWin::SetupRewardEndGame() { rewardProgress->CountWin(); }

int UiWin::MultipliedGold() const { return SaturatingMultiply(Gold(), forceBar->GetValue()); }

// Both go off together, so that one win cannot be paid twice while the screen closes.
void UiWin::OfferPayouts(bool isOffered) {
  btnCollectGold->interactable = isOffered;
  isShowAd = !isOffered;
}

Routine UiWin::Celebrate(bool asksForRating) {
  co_await kCelebrationDelay;
  if (asksForRating) PopupRateGame::Instance()->Show();
  objFx->SetActive(true);
  OfferPayouts(true);
}

void UiWin::OnClickBtnNoThank() {
  SoundManager::Instance()->PlaySoundButton();
  OfferPayouts(false);
  Prizes::PayCoins(Gold(), "end_game");
  StartRoutine(CloseSoon());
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
  StartRoutine(CloseSoon());
}

Routine UiWin::CloseSoon() {
  co_await kClosingDelay;
  OnBackPressed();
}

}  // namespace Halcyra::UI
