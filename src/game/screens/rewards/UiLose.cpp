/*
 * Starts two timed effects whenever the screen is shown: a delayed fade that ends by enabling
 * retry, and a fill that ends by hiding the skip button. Both retry and a granted skip leave
 * through OnBackPressed, the skip after a short wait.
 */
#include "game/screens/rewards/UiLose.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Constants.h"

namespace Halcyra::UI {
namespace {

constexpr float kRetryDelay = 3;
constexpr float kRetryFadeSeconds = 0.5f;
constexpr WaitSeconds kClosingDelay{0.2f};

}  // namespace

void UiLose::OnStart() {
  btnRetry->clicked.Add(this, &UiLose::OnClickBtnRetry);
  btnSkipLevel->clicked.Add(this, &UiLose::OnClickBtnRevive);
}

void UiLose::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShow) return;
  // A skip granted to the game before this one closes that screen, not this one.
  StopRoutine(closing);
  DelayRetry();
  OfferSkip();
}

void UiLose::DelayRetry() {
  // Killed before the button is disabled, so that a fade left from an earlier showing does not
  // enable it early.
  Tweens::Kill(*txtRetry);
  btnRetry->interactable = false;
  txtRetry->color = WithAlpha(kWhite, 0);
  const Action allowRetry{this, [this] { btnRetry->interactable = true; }};
  // Retry works only when the fade is complete, 3 + 0.5 = 3.5 seconds after the screen is shown.
  Tweens::Fade(*txtRetry, kRetryAlpha, kRetryFadeSeconds).SetDelay(kRetryDelay).OnComplete(allowRetry);
}

void UiLose::OfferSkip() {
  if (tween) tween->Kill();
  btnSkipLevel->Owner().SetActive(true);
  imgSkipLevelBg->fillAmount = 0;
  const Action endOffer{this, [this] { btnSkipLevel->Owner().SetActive(false); }};
  // Linear, so that the filled part matches the share of the time that has passed.
  tween = Tweens::Fill(*imgSkipLevelBg, 1, Constants::REVIVE_CHOOSING_TIME).SetEase(Ease::Linear).OnComplete(endOffer);
}

void UiLose::OnClickBtnRetry() {
  OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

void UiLose::OnClickBtnRevive() {
  if (imgSkipLevelBg->fillAmount < 1) SoundManager::Instance()->PlaySoundButton();
}

void UiLose::OnReward() {
  if (!isShow) return;
  // A second grant restarts the wait, which leaves one pending close at most.
  StopRoutine(closing);
  closing = StartRoutine(CloseSoon());
}

// Lands on the lost game whose skip was granted, since showing the screen again stops it.
Routine UiLose::CloseSoon() {
  co_await kClosingDelay;
  OnBackPressed();
}

}  // namespace Halcyra::UI
