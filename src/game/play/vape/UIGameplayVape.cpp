/*
 * Turns a press into a draw and its release into a breath. The base class's input hooks drive
 * StartSuck, IsSucking and EndSuck: the first starts the sound and the vibration, the second fills
 * lungCurrent and spends juice, and the last hands over to BreathOuting, which empties the lungs.
 * isInputHolding and isBreathOut carry the state between these methods and the routines that run
 * beside them. The remaining methods open and park the tank and juice strips, swap the vape's
 * parts and tint the smoke to match the juice.
 */
#include "game/play/vape/UIGameplayVape.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/foundation/Helper.h"
#include "game/play/Metronome.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"
#include "game/play/vape/Vape.h"

namespace Halcyra {
namespace {

constexpr int64_t kSuckVibrationMs = 35;
constexpr float kSuckVibrationInterval = 0.075f;
constexpr int64_t kCoughVibrationMs = 100;
constexpr float kCoughVibrationInterval = 0.3f;
constexpr float kCoughSeconds = 1.3f;
constexpr float kBreathFlashInterval = 0.033f;
// A saved alpha of 0.5 gives smoke with an alpha of 0.3.
constexpr float kSmokeAlphaFactor = 0.6f;

// The number of these lengths, in seconds, that a breath exceeds is the index of its blow clip. A breath that
// exceeds none is silent and smokeless.
constexpr std::array kBreathLengths{0.2f, 1.0f, 1.5f, 2.0f, 2.5f};
// Clips from this index up go with listSmokeMax, so a breath of more than 1 second gets that
// smoke.
constexpr size_t kFirstLongBreath = 2;

}  // namespace

UIGameplayVape::UIGameplayVape() : UIGameplayItem({LightPreset::RacketAndVape, "Out of Juices!", "Fill Up"}) {}

// A breath that did not run to its end would leave isBreathOut set, and IsBusy true with it, so
// each enabling starts from empty lungs and no glow.
void UIGameplayVape::OnEnable() {
  UIGameplayItem::OnEnable();
  isBreathOut = false;
  SetCurrentLung(0);
  FxGlowLung->SetActive(false);
}

void UIGameplayVape::OnStart() {
  UIGameplayItem::OnStart();
  btnTank->clicked.Add(this, &UIGameplayVape::OnClickShopTank);
  btnJuice->clicked.Add(this, &UIGameplayVape::OnClickShopJuice);
}

void UIGameplayVape::GetSoundData() {
  UIGameplayItem::GetSoundData();
  soundStartSuckLength = soundData->AudioStartSuck->Length();
}

void UIGameplayVape::CreateModel(int skinId) {
  currentVape = Hold(PlayerDataManager::Instance()->DataTextureSkin.vapePrefab.at(skinId));
  // UpdateNewJuice returns early without a vape, so this must follow the assignment for the smoke
  // to get its default tint.
  UpdateNewJuice(kDefaultJuiceId);
}

void UIGameplayVape::ChangeSkin(int id) { currentVape->ChangeBox(id); }

void UIGameplayVape::Refill(bool isBoost) { currentVape->FillUpJuice(isBoost); }

bool UIGameplayVape::IsBusy() const { return isBreathOut || currentVape->IsFillingUp(); }

UIGameplayItem::Zoom UIGameplayVape::GetZoom() const {
  const Vape& vape = *currentVape;
  return {*vape.rectTransform, vape.vapeScaleMin, vape.vapeScaleMax, vape.vapeScaleTime};
}

// The other methods change lungCurrent through here, which keeps it between 0 and lungMax and the
// image in step with it. The fill is inverted: 30 out of 120 gives 0.75.
void UIGameplayVape::SetCurrentLung(float value) {
  lungCurrent = std::clamp(value, 0.0f, lungMax);
  imgLung->fillAmount = 1 - lungCurrent / lungMax;
}

void UIGameplayVape::StartSuck() {
  // Set before the routines start, because OnSoundSucking loops on it and goes straight to its
  // closing clip when it finds it false.
  isInputHolding = true;
  RestartRoutine(soundSuckCoroutine, OnSoundSucking());
  RestartRoutine(vibrationSuckCoroutine, OnSuckingVibration(kSuckVibrationMs, kSuckVibrationInterval));
  isOverLung = false;
  // Restarted for each draw, so that time on full lungs does not add up over several draws.
  timerOverLung = 0;
  // Cough and Blow play through this same channel, so a clip left from the last breath ends as the
  // new draw begins.
  SoundManager::Instance()->StopSoundGameplaySub1();
  currentVape->StartSuck();
}

void UIGameplayVape::IsSucking() {
  SetCurrentLung(lungCurrent + lungSpeedUp * FrameTime());
  // The clamp stops lungCurrent at exactly lungMax, so this is true on the frame that fills the
  // lungs and on each later frame of the hold.
  if (lungCurrent >= lungMax) HoldBreath();
  currentVape->IsSucking();
}

// Adds up the time on full lungs and ends the draw once the limit is reached. With the default
// values, a draw from empty lungs is cut off after about 2.4 + 1.15 = 3.55 seconds.
void UIGameplayVape::HoldBreath() {
  timerOverLung += FrameTime();
  FxGlowLung->SetActive(true);
  if (timerOverLung + kTimeTolerance < maxTimeOverLung) return;
  // Set before the forced release, because EndSuck reads it to leave out the flash and
  // OnSoundBreath reads it to choose the cough.
  isOverLung = true;
  mobileInput->ForcePointerUp();
}

void UIGameplayVape::EndSuck() {
  isInputHolding = false;
  // Set before the flash starts, since that routine runs by this flag. BreathOuting clears it when
  // the lungs are empty.
  isBreathOut = true;
  StopCoroutineFast(flashBreathCoroutine);
  if (!isOverLung) flashBreathCoroutine = StartRoutine(OnBreathFlash(kBreathFlashInterval));
  RestartRoutine(breathOutCoroutine, BreathOuting());
  currentVape->EndSuck();
}

Routine UIGameplayVape::OnSoundSucking() {
  SoundManager::Instance()->PlaySoundGameplay(soundData->AudioStartSuck, false);
  float timerSuck = 0;
  bool isSoundSuckLoop = false;
  while (isInputHolding) {
    co_await WaitFrame{};
    timerSuck += FrameTime();
    // The flag keeps the loop clip from being started again on each later frame. A release before
    // the opening clip's length has passed skips the loop and goes to the closing clip.
    if (timerSuck >= soundStartSuckLength && !isSoundSuckLoop) {
      SoundManager::Instance()->PlaySoundGameplay(soundData->AudioSuckLoop, true);
      isSoundSuckLoop = true;
    }
  }
  SoundManager::Instance()->PlaySoundGameplay(soundData->AudioEndSuck, false);
}

Routine UIGameplayVape::BreathOuting() {
  // Comes before the lungs drain, because Blow works out the length of the breath from
  // lungCurrent.
  OnSoundBreath();
  FxGlowLung->SetActive(false);
  for (;;) {
    SetCurrentLung(lungCurrent - lungSpeedDown * FrameTime());
    // Tested before the wait, so lungs that are already empty end the breath without waiting for
    // another frame.
    if (lungCurrent <= 0) break;
    co_await WaitFrame{};
  }
  isBreathOut = false;
}

void UIGameplayVape::OnSoundBreath() {
  if (isOverLung) {
    Cough();
  } else {
    Blow();
  }
}

void UIGameplayVape::Cough() {
  // The flag counts for one breath only. EndSuck has already read it by now.
  isOverLung = false;
  const AudioClip* clip = GameRandom().Pick(soundData->ListAudioCoughing);
  SoundManager::Instance()->PlaySoundGameplaySub1(clip, false);
  Log::Info(fmt::format("Alo Cough-- {}", clip->Length()));
  smokeCough->Play();
  RestartRoutine(vibrationCoughCoroutine, OnCoughVibration(kCoughVibrationMs, kCoughVibrationInterval, kCoughSeconds));
}

void UIGameplayVape::Blow() {
  // The time that the lungs will take to empty. At a speed of 60, a level of 90 gives 1.5 seconds,
  // which exceeds 0.2 and 1.0 but not 1.5, so the clip is 2.
  const float seconds = lungCurrent / lungSpeedDown;
  const size_t clip =
      std::count_if(kBreathLengths.begin(), kBreathLengths.end(), [seconds](float length) { return seconds > length; });
  if (clip == 0) return;
  // Index 0 is never read here, so the list needs an entry there to keep the others in place.
  SoundManager::Instance()->PlaySoundGameplaySub1(soundData->ListAudioBlow.at(clip), false);
  GameRandom().Pick(clip >= kFirstLongBreath ? listSmokeMax : listSmokeNormal)->Play();
}

// Runs for a set time and does not depend on isInputHolding, because a cough begins after the
// release. The total and the pulse both advance after the wait, by the same frame's time.
Routine UIGameplayVape::OnCoughVibration(int64_t milliseconds, float interval, float totalTime) {
  Metronome pulse(interval);
  for (float total = 0; total <= totalTime; total += FrameTime()) {
    if (pulse.TakeBeat()) Vibrate(milliseconds);
    co_await WaitFrame{};
    pulse.Advance(FrameTime());
  }
}

// A draw that something comes over waits, as its breath does: the body's glow goes out, and comes back if the finger
// is still down once play is uncovered.
void UIGameplayVape::OnCovered() {
  // This is the vape's EndSuck and not the screen's own: isInputHolding stays set and no breath
  // starts, which OnUncovered relies on.
  if (isInputHolding) currentVape->EndSuck();
}

void UIGameplayVape::OnUncovered() {
  if (isInputHolding) currentVape->StartSuck();
}

bool UIGameplayVape::IsShopTankOpen() const { return shopTank->RectParent().IsOpen(); }

bool UIGameplayVape::IsShopJuiceOpen() const { return shopJuice->RectParent().IsOpen(); }

void UIGameplayVape::InitShop() {
  UIGameplayItem::InitShop();
  InitShopTank();
  InitShopJuice();
}

void UIGameplayVape::InitShopTank() {
  shopTank->RectParent().Park();
  shopTank->InitTank(*this);
}

void UIGameplayVape::InitShopJuice() {
  shopJuice->RectParent().Park();
  shopJuice->InitJuice(*this);
}

// Each edge of the screen has two strips and room for one, so a strip's button parks its neighbour.
void UIGameplayVape::OnClickShopInGame() {
  UIGameplayItem::OnClickShopInGame();
  shopJuice->RectParent().Park();
}

void UIGameplayVape::OnClickShopJuice() {
  ToggleStrip(shopJuice->RectParent(), {Helper::analytics_open_juice});
  shopSkin->RectParent().Park();
}

// The background and tank strips are one pair of neighbours, and the skin and juice strips are the
// other.
void UIGameplayVape::OnClickShopBG() {
  shopTank->RectParent().Park();
  UIGameplayItem::OnClickShopBG();
}

void UIGameplayVape::OnClickShopTank() {
  ToggleStrip(shopTank->RectParent(), {Helper::analytics_open_tank});
  shopBackground->RectParent().Park();
}

void UIGameplayVape::CloseShop() {
  UIGameplayItem::CloseShop();
  CloseShopTank();
  CloseShopJuice();
}

void UIGameplayVape::CloseShopTank() { shopTank->RectParent().Close(); }

void UIGameplayVape::CloseShopJuice() { shopJuice->RectParent().Close(); }

void UIGameplayVape::UpdateNewTank(int id) {
  // The id is captured by value, so the swap does not depend on this call still being under way.
  ChangeModel([this, id] { currentVape->ChangeTank(id); });
}

void UIGameplayVape::UpdateNewJuice(int id) {
  if (!currentVape) return;
  currentVape->ChangeJuice(id);
  ChangeAllParticleColor(id);
}

// Only the smoke goes back to white. The vape keeps its juice and its colour.
void UIGameplayVape::ResetJuiceColor() { ChangeAllParticleColor(kDefaultJuiceId); }

// The alpha comes from the saved one each time, so repeated changes do not thin the smoke out.
void UIGameplayVape::ChangeAllParticleColor(int id) {
  // The default id is handled apart and never looked up, so it need not be a valid index in the
  // catalogue.
  const Color newColor =
      id == kDefaultJuiceId ? kWhite : PlayerDataManager::Instance()->DataTextureSkin.vapeJuiceColor.at(id);
  // The two lists pair up by index, so GetSaveSmokeAlpha must have run since emitters were last
  // added, or the lookup of the saved alpha throws.
  for (size_t index = 0; index < allSmokeParticle.size(); ++index) {
    ParticleSettings& smoke = allSmokeParticle.at(index)->settings;
    smoke.startColor = WithAlpha(newColor, saveAlphaSmoke.at(index) * kSmokeAlphaFactor);
    for (Gradient::ColorKey& key : smoke.colorOverLifetime.colorKeys) key.color = newColor;
  }
}

// Must run before the first tint. After one it would save the reduced alpha, and the next tint
// would reduce it again: 0.5 becomes 0.3 and then 0.18. Clearing first lets it run again without
// doubling the list.
void UIGameplayVape::GetSaveSmokeAlpha() {
  saveAlphaSmoke.clear();
  for (const Handle<ParticleEmitter>& smoke : allSmokeParticle) saveAlphaSmoke.push_back(smoke->settings.startColor.a);
}

}  // namespace Halcyra
