#include "game/play/saber/UIGameplaySaber.h"

#include "engine/core/Random.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ads/Analytics.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/foundation/Helper.h"
#include "game/foundation/Yielders.h"
#include "game/play/device/ShakeDetecter.h"
#include "game/play/saber/Saber.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"

namespace Halcyra {
namespace {

constexpr float kSwingGap = 0;
constexpr float kSwingThresholdInG = 1;
constexpr int kSwingVibrationMinMs = 70;
constexpr int kSwingVibrationEndMs = 90;
constexpr float kSwingFlickerSeconds = 0.09f;
constexpr float kFlickerSteps = 3;
constexpr int kSwingsWithHint = 10;

constexpr size_t kHoldAreaIndex = 2;
constexpr size_t kHoldAreaIndexWhileColoring = 3;

}  // namespace

UIGameplaySaber::UIGameplaySaber() : UIGameplayEnergy(LightPreset::Saber) {}

void UIGameplaySaber::OnStart() {
  UIGameplayEnergy::OnStart();
  sliderColor->valueChanged.Add(this, &UIGameplaySaber::OnValueColorChange);
  btnColor->clicked.Add(this, &UIGameplaySaber::OnClickSliderColor);
}

void UIGameplaySaber::CreateModel(int skinId) {
  currentSaber = Hold(PlayerDataManager::Instance()->DataTextureSkin.saberPrefab.at(skinId));
}

// The new saber starts dark, so the hum of one that no finger holds must not outlive it.
void UIGameplaySaber::ChangeSkin(int id) {
  if (IsLit()) EndInputFake();
  UIGameplayEnergy::ChangeSkin(id);
}

void UIGameplaySaber::OnPlayStarted() {
  ListenForShakes(kSwingGap, kSwingThresholdInG, {this, &UIGameplaySaber::SaberShakeDetect});
}

void UIGameplaySaber::StartInput() {
  isInputHolding = true;
  if (!currentSaber->IsOpening()) Ignite();
  timerShowTutShake = 0;
  isShowTutShake = false;
  StopCoroutineFast(inputFakeCoroutine);
}

// The drain comes last, so that the hint cannot appear after an empty gauge has put the saber out.
void UIGameplaySaber::IsInputing() {
  timerShowTutShake += FrameTime();
  const bool isHintDue = !isShowTutShake && timerShowTutShake > maxTimeShowTutShake + kTimeTolerance;
  if (isHintDue) {
    isShowTutShake = true;
    ShowTutShake(ShakeTutorialCount() < kSwingsWithHint);
  }
  Burn();
}

void UIGameplaySaber::Burn() {
  Drain();
  currentSaber->IsInputing();
}

void UIGameplaySaber::EndInput() {
  isInputHolding = false;
  Extinguish();
  CloseSliderColor();
}

// In rotate mode the blades are out only to be looked at.
bool UIGameplaySaber::IsLit() const { return currentSaber->IsOpening() && !isRorateMode; }

void UIGameplaySaber::Ignite() {
  SoundManager::Instance()->PlaySoundGameplaySub1(soundData->AudioStartSaber, false);
  SoundManager::Instance()->PlaySoundGameplay(soundData->AudioSaberLoop, true);
  currentSaber->StartInput();
  ShakeDetecter::Instance()->SetUseShakeDetecter(true);
  LightTorchAlone();
}

void UIGameplaySaber::Extinguish() {
  SoundManager::Instance()->StopSoundGameplay();
  SoundManager::Instance()->PlaySoundGameplaySub1(soundData->AudioEndSaber, false);
  currentSaber->EndInput();
  ShakeDetecter::Instance()->SetUseShakeDetecter(false);
  ShowTutShake(false);
  ClearFlash();
}

void UIGameplaySaber::OnEnergyOver() {
  CloseSliderColor();
  StopCoroutineFast(flashCoroutine);
  UIGameplayEnergy::OnEnergyOver();
}

void UIGameplaySaber::ShowTutShake(bool state) { tutorialSaberShake->SetActive(state); }

void UIGameplaySaber::SaberShakeDetect() {
  if (tutorialSaberShake->IsActiveSelf()) CountShakeTutorial();
  ShowTutShake(false);
  Vibrate(GameRandom().Int(kSwingVibrationMinMs, kSwingVibrationEndMs));
  RestartRoutine(flashCoroutine, OnShootFlash(kSwingFlickerSeconds));
  SoundManager::Instance()->PlaySoundSwingSaber();
}

// A flicker runs on when the saber is put out, and must then leave the torch dark. Under a cover its steps light
// nothing, and what the last of them leaves comes back once play is uncovered.
Routine UIGameplaySaber::OnShootFlash(float interval) {
  const WaitSeconds& step = Yielders::Get(interval / kFlickerSteps);
  needLedScreen = true;
  SetFlash(false);
  co_await step;
  SetFlash(true);
  co_await step;
  SetFlash(false);
  co_await step;
  if (IsLit()) LightTorchAlone();
}

void UIGameplaySaber::LightTorchAlone() {
  needLedScreen = false;
  SetFlash(true);
}

void UIGameplaySaber::LedScreenOn() {
  if (needLedScreen) {
    UIGameplayEnergy::LedScreenOn();
  } else {
    LedScreenOff();
  }
}

void UIGameplaySaber::InitShop() {
  UIGameplayEnergy::InitShop();
  InitSliderColor();
}

bool UIGameplaySaber::IsSliderColorOpen() const { return colorRectTransform->IsOpen(); }

void UIGameplaySaber::InitSliderColor() { colorRectTransform->Park(); }

// The colour panel and the skin strip share one lane, so the button of each parks the other.
void UIGameplaySaber::OnClickShopInGame() {
  UIGameplayEnergy::OnClickShopInGame();
  // Kept on purpose: parking the colour panel leaves a saber that it lit still lit.
  colorRectTransform->Park();
}

void UIGameplaySaber::OnClickSliderColor() {
  AcknowledgeControl();
  if (IsSliderColorOpen()) {
    CloseSliderColor();
  } else if (IsCharging()) {
    return;
  } else {
    OpenSliderColor();
  }
  shopSkin->RectParent().Park();
}

void UIGameplaySaber::CloseShop() {
  UIGameplayEnergy::CloseShop();
  colorRectTransform->Close();
}

void UIGameplaySaber::OpenSliderColor() {
  Analytics::LogEventByName(Helper::analytics_open_color);
  colorRectTransform->Open();
  StartInputFake();
}

void UIGameplaySaber::CloseSliderColor() {
  colorRectTransform->Close();
  EndInputFake();
}

void UIGameplaySaber::OnValueColorChange(float valueHue) { currentSaber->OnChangeColor(FromHsv({valueHue, 1, 1})); }

// A finger on the hold area is the real input, even one that a recharge keeps from lighting the saber.
void UIGameplaySaber::StartInputFake() {
  if (IsCharging()) return;
  mobileInput->Owner().SetSiblingIndex(kHoldAreaIndexWhileColoring);
  if (mobileInput->IsHeld() || currentSaber->IsOpening()) return;
  Ignite();
  RestartRoutine(inputFakeCoroutine, InputingFake());
}

// The panel burns energy as a finger would, and so not while something covers the screen.
Routine UIGameplaySaber::InputingFake() {
  while (IsSliderColorOpen() && !mobileInput->IsHeld()) {
    co_await WaitFrame{};
    if (!IsCovered()) Burn();
  }
}

void UIGameplaySaber::EndInputFake() {
  mobileInput->Owner().SetSiblingIndex(kHoldAreaIndex);
  if (mobileInput->IsHeld() || !currentSaber->IsOpening()) return;
  Extinguish();
  StopCoroutineFast(inputFakeCoroutine);
}

// Rotate mode takes over the blades, so whatever the colour panel has lit is put out first.
void UIGameplaySaber::OnRotateMode() {
  if (!isRorateMode) CloseSliderColor();
  UIGameplayEnergy::OnRotateMode();
  if (isRorateMode) {
    currentSaber->StartInput3D();
  } else {
    currentSaber->EndInput();
  }
}

}  // namespace Halcyra
