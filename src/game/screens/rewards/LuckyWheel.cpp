/*
 * Draws the prize first, turns the disc to that slot, and pays when the tween ends. Both the free
 * and the video button lead to StartRotateWheel; OnCompleteRotate pays and then calls Init, which
 * sets the slots, the clock and the buttons from the saved data. isSpinning spans the whole turn
 * and keeps both buttons off, while slotWheel carries the drawn slot to the payout. The wait for a
 * free spin is worked out from the saved time and then counted down once a second by OnFrame.
 */
#include "game/screens/rewards/LuckyWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/UiController.h"
#include "game/screens/rewards/Prizes.h"
#include "game/screens/rewards/RewardLuckyWheel.h"

namespace Halcyra::UI {
namespace {

constexpr float kFreeSpinWait = 1800;
constexpr float kTickSeconds = 1;
constexpr int kSecondsPerMinute = 60;
constexpr float kSecondsPerHour = 3600;
constexpr float kFullTurn = 360;
constexpr const char* kSource = "lucky_wheel";

PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

// A saved time that cannot be read counts as long ago.
float SavedWait() {
  if (Store().GetFreeSpin()) return 0;
  const std::optional<DateTime> lastSpin = DateTime::Parse(Store().GetTimeLoginSpinFreeWheel());
  // 600 seconds after the last free spin this gives 1800 - 600 = 1200; after more than half an
  // hour it goes negative, which SetWait turns into 0.
  return lastSpin ? kFreeSpinWait - static_cast<float>(DateTime::Now() - *lastSpin) : 0;
}

void RenewVideoSpinsOnNewDay() {
  if (!Helper::CheckNewDay(Store().GetTimeLoginSpinVideo())) return;
  Store().SetNumberWatchDailyVideo(Store().DataLuckyWheel.NumberSpinDaily);
  // Saving the time is what stops a second refill on the same day.
  Store().SetTimeLoginSpinVideo(DateTime::Now().ToString());
}

void PayCoins(int coins) {
  Prizes::PayCoins(coins, kSource);
  SoundManager::Instance()->PlaySoundReward();
}

void PaySkin(const RewardEndGame& prize) {
  // A skin already owned is paid as its coin replacement, without a popup.
  if (Prizes::IsOwned(prize)) return PayCoins(prize.NumberCoinReplace);
  Hub().OpenPopupReward(prize, TypeDialogReward::LUCKY_WHEEL);
  Store().SetUnlockSkin(prize.Type, prize.Id);
}

}  // namespace

void LuckyWheel::OnStart() {
  btnFreeSpin->clicked.Add(this, &LuckyWheel::OnClickBtnFreeSpin);
  btnVideoSpin->clicked.Add(this, &LuckyWheel::OnClickBtnVideoSpin);
}

void LuckyWheel::OnFrame() {
  // A wait goes on counting while the wheel is not shown, since isCoutdown alone is enough to let
  // the ticks through.
  if (!isShow && !isCoutdown) return;
  _time += UnscaledFrameTime();
  if (_time + kTimeTolerance < kTickSeconds) return;
  _time = 0;
  SetWait(totalTimeReset - kTickSeconds);
}

// The ticks count frame time, which stands still in the background while the wall clock does not.
void LuckyWheel::OnResume() {
  if (isShow) SetWait(SavedWait());
}

void LuckyWheel::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShow) Init();
}

void LuckyWheel::OnBackPressed() {
  UICanvas::OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

void LuckyWheel::Init() {
  const auto& slots = Store().DataLuckyWheel.ListDataRewrds;
  for (size_t i = 0; i < slots.size(); ++i) listItemRewards.at(i)->Init(slots.at(i));
  SetupTimeWaitFreeSpin();
  // Has to come before the video button is laid out, which shows the count that this may refill.
  RenewVideoSpinsOnNewDay();
  SetLayoutBtnVideoSpin();
}

void LuckyWheel::SetupTimeWaitFreeSpin() { SetWait(SavedWait()); }

// The clock shows whenever a wait keeps the free spin off, except that in mid-spin it stays as it was: the wait
// that a free spin starts appears once the disc has stopped.
void LuckyWheel::SetWait(float seconds) {
  totalTimeReset = std::max(seconds, 0.0f);
  isCoutdown = totalTimeReset > 0;
  btnFreeSpin->interactable = !isCoutdown && !isSpinning;
  if (!isCoutdown || !isSpinning) objClockFreeSpin->SetActive(isCoutdown);

  // A full wait of 1800 becomes 30 minutes and 0 seconds; whole hours would be dropped.
  const auto shown = static_cast<int>(std::fmod(totalTimeReset, kSecondsPerHour));
  txtClockFreeSpin->text = Helper::FormatTime(shown / kSecondsPerMinute, shown % kSecondsPerMinute, true);
}

void LuckyWheel::SetLayoutBtnVideoSpin() {
  const int spinsLeft = Store().GetNumberWatchDailyVideo();
  txtNumberDaily->text = std::to_string(spinsLeft);
  btnVideoSpin->interactable = spinsLeft > 0 && !isSpinning;
}

void LuckyWheel::OnClickBtnFreeSpin() {
  SoundManager::Instance()->PlaySoundButton();
  Store().SetFreeSpin(false);
  Store().SetTimeLoginSpinFreeWheel(DateTime::Now().ToString());
  // Sets isSpinning, so it has to precede SetWait, which would otherwise show the clock while the
  // disc turns.
  StartRotateWheel(true);
  SetWait(kFreeSpinWait);
}

void LuckyWheel::OnClickBtnVideoSpin() {
  SoundManager::Instance()->PlaySoundButton();
  AdManager::Instance()->ShowAdsReward({this, &LuckyWheel::OnRewardVideo}, Helper::video_reward_lucky_wheel);
}

void LuckyWheel::OnRewardVideo() {
  // A reward that arrives after the wheel was closed starts no spin and leaves the daily count
  // alone.
  if (isShow) StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
  if (isSpinning) return;
  isSpinning = true;
  SoundManager::Instance()->PlaySoundSpin();
  btnFreeSpin->interactable = false;
  btnVideoSpin->interactable = false;

  slotWheel = Store().DataLuckyWheel.GetIdLuckyWheel();
  // Slot 3 gives 8 - 3 = 5, so CalculateAngle returns -45 * 5 - 360 * 5 = -2025. With the turn
  // added below, the target is -1665, the same direction as 135, which is three slots
  // anticlockwise.
  const Vec3 angleTarget = CalculateAngle(NUMBER_PIECE_OF_WHEEL - slotWheel);
  // The disc starts from an angle read in [0, 360), which already counts for one of the turns.
  Tweens::Rotation(*wheel, angleTarget + Vec3(0, 0, kFullTurn), TIME_ROTATE)
      .SetEase(Ease::InOutCubic)
      .OnComplete({this, &LuckyWheel::OnCompleteRotate});

  if (!isFree) Store().SetNumberWatchDailyVideo(std::max(Store().GetNumberWatchDailyVideo(), 1) - 1);
  // Kept on purpose: free spins count here too.
  Store().SetNumberWatchVideoSpin(SaturatingAdd(Store().GetNumberWatchVideoSpin(), 1));
}

// Clockwise: the full turns, and that many slots more.
Vec3 LuckyWheel::CalculateAngle(int indexPrize) {
  return {0, 0, -kSlotDegrees * static_cast<float>(indexPrize) - kFullTurn * NUMBER_ROTATE_AROUND};
}

void LuckyWheel::OnCompleteRotate() {
  // Cleared before Init runs below, which would otherwise leave both buttons disabled.
  isSpinning = false;
  const DataRewardLuckyWheel& slot = Store().DataLuckyWheel.ListDataRewrds.at(static_cast<size_t>(slotWheel));
  if (slot.Type == TypeGift::GOLD) PayCoins(slot.Amount);
  if (slot.Type == TypeGift::PET) PaySkin(slot.Skin());
  Init();
}

}  // namespace Halcyra::UI
