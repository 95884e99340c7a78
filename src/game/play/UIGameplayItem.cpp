#include "game/play/UIGameplayItem.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "game/ads/Analytics.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/InputModes.h"
#include "game/play/Metronome.h"
#include "game/play/device/ShakeDetecter.h"
#include "game/screens/popups/PopupDialogCanvas.h"

namespace Halcyra {
namespace {

constexpr Vec3 kModelPosition{0, 0, -1250};
constexpr float kTurnBackSeconds = 0.5f;

}  // namespace

void UIGameplayItem::StartGame() {
  isPlaying = true;
  GameManager::Instance()->SetLight(traits.lightPreset);
  ResetView();
  DestroyModel();
  CreateModel(EquippedSkin());
  Show(true);
  if (inputModes) inputModes->RestoreShakeMode();
  GetSoundData();
  SoundManager::Instance()->StopSound(SoundManager::GameSound::Lobby);
  DestroyAllChillOfPlayerContainer();
  OnPlayStarted();
}

// Play may have run dry while the exit faded, and what it asked for then must not outlast it.
void UIGameplayItem::EndGame() {
  if (!isPlaying) return;
  isPlaying = false;
  WithdrawEmptyDialog();
  OnPlayEnding();
  ClearFlash();
  DestroyModel();
  SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
  OnBackPressed();
  if (inputModes) inputModes->shakeHint->SetActive(false);
  StopListeningForShakes();
}

// The saved id may be none, or come from a version with more skins.
int UIGameplayItem::EquippedSkin() const {
  const PlayerDataManager& data = *PlayerDataManager::Instance();
  const int id = data.GetIdEquipSkin(typeEquipment);
  const auto skinCount = static_cast<int>(data.DataTextureSkin.GetIcons(typeEquipment).size());
  return id >= 0 && id < skinCount ? id : 0;
}

SceneObject& UIGameplayItem::HoldObject(const ObjectTemplate& prefab) {
  model = prefab.Instantiate(&*playerRect, [](SceneObject& root) { root.SetLocalPosition(kModelPosition); });
  return *model;
}

// At once, so that every handle to the model reads as empty from here on.
void UIGameplayItem::DestroyModel() {
  if (model) model->DestroyNow();
}

void UIGameplayItem::UpdateNewSkin(int id) {
  ChangeModel([this, id] { ChangeSkin(id); });
}

void UIGameplayItem::ChangeSkin(int id) {
  DestroyModel();
  CreateModel(id);
}

void UIGameplayItem::ChangeModel(const Action& change) {
  playerRect->SetActive(false);
  ClearFlash();
  if (model) change();
  Tweens::Kill(*playerRect);
  playerRect->SetActive(true);
}

void UIGameplayItem::ListenForShakes(float minimumGap, float thresholdInG, Action listener) {
  ShakeDetecter& detector = *ShakeDetecter::Instance();
  detector.SetShakeInputThreshold(minimumGap, thresholdInG);
  StopListeningForShakes();
  shakeListener = detector.ShakeInput.Add(this, [this, listener = std::move(listener)] {
    if (!IsCovered()) listener();
  });
}

void UIGameplayItem::StopListeningForShakes() {
  ShakeDetecter::Instance()->ShakeInput.Remove(std::exchange(shakeListener, ListenerToken::None));
}

void UIGameplayItem::OnInputDown() {
  CheckTutorial();
  if (!IsBusy()) StartInput();
}

void UIGameplayItem::OnInputHolding() {
  if (isInputHolding && !IsBusy()) IsInputing();
}

void UIGameplayItem::OnInputUp() {
  if (isInputHolding) EndInput();
}

Routine UIGameplayItem::VibrateWhileHolding(int64_t milliseconds, float interval) {
  for (Metronome pulse(interval); isInputHolding; pulse.Advance(FrameTime())) {
    if (pulse.TakeBeat()) Vibrate(milliseconds);
    co_await WaitFrame{};
  }
}

Routine UIGameplayItem::FlickerWhile(const bool* isGoing, float interval) {
  for (Metronome flicker(interval); *isGoing; flicker.Advance(FrameTime())) {
    if (flicker.TakeBeat()) SwitchFlash();
    co_await WaitFrame{};
  }
  ClearFlash();
}

// Once the exit has begun the dialog would only come over the fade, to be withdrawn when play ends.
void UIGameplayItem::OnEnergyOver() {
  if (isExiting) return;
  UIGameplay::OnEnergyOver();
  const Action refill{this, &UIGameplayItem::ChargeFullEnergy};
  UI::PopupDialogCanvas::Instance()->Show(traits.emptyText, refill, traits.refillCaption);
}

void UIGameplayItem::OnRefilled() { WithdrawEmptyDialog(); }

// Only the dialog of this screen's empty step sets the flag, and only its refill clears it.
void UIGameplayItem::WithdrawEmptyDialog() {
  if (!std::exchange(isPopupReloading, false)) return;
  UI::PopupDialogCanvas::Instance()->Withdraw();
}

// The dialog and the video can both outlast play, and then there is nothing left to refill.
void UIGameplayItem::ChargeFullEnergy() {
  if (!isPlaying) return;
  UIGameplay::ChargeFullEnergy();
  HalcyraAdManager::ShowInterstitial(WithItemName(Helper::inter_reload));
  StartRefill(false);
  CheckPopupRate();
}

void UIGameplayItem::OnBoostEnergy() {
  Analytics::LogEventByName(WithItemName(Helper::analytics_boost));
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowAdsReward({this, &UIGameplayItem::OnRewardedVideoBoost}, WithItemName(Helper::reward_boost_));
}

void UIGameplayItem::OnRewardedVideoBoost() {
  if (isPlaying) StartRefill(true);
}

void UIGameplayItem::StartRefill(bool isBoost) {
  SoundManager::Instance()->PlaySoundCharge(typeEquipment);
  Refill(isBoost);
}

void UIGameplayItem::OnZoom() {
  if (inputModes) inputModes->RestoreShakeMode();
  UIGameplay::OnZoom();
}

UIGameplayItem::Zoom UIGameplayItem::GetZoom() const {
  return {*playerRect, playerScaleMin, playerScaleMax, playerScaleTime};
}

void UIGameplayItem::ZoomOut(bool isOut) {
  UIGameplay::ZoomOut(isOut);
  const Zoom zoom = GetZoom();
  Tweens::Kill(zoom.target);
  if (isOut) {
    Tweens::Scale(zoom.target, zoom.scaleMax, zoom.seconds).SetEase(Ease::OutBack);
  } else {
    Tweens::Scale(zoom.target, zoom.scaleMin, zoom.seconds);
  }
}

// The turn back that leaving starts expects rotate mode to stay off. Entered again meanwhile, the drags take over.
void UIGameplayItem::OnRotateMode() {
  UIGameplay::OnRotateMode();
  if (isRorateMode && turnBack) turnBack->Kill();
  if (!inputModes) return;
  if (isRorateMode) {
    inputModes->shakeHint->SetActive(false);
  } else {
    inputModes->RestoreShakeMode();
  }
}

void UIGameplayItem::OnDragX(float rotateAmout) { model->RotateInWorld(kUp, rotateAmout * FrameTime()); }

void UIGameplayItem::OnDragY(float rotateAmout) { model->RotateInWorld(kRight, rotateAmout * FrameTime()); }

void UIGameplayItem::ResetRotate() { turnBack = Tweens::Rotation(*model, Vec3(0), kTurnBackSeconds); }

}  // namespace Halcyra
