/*
 * Runs the racket's zaps and its supply of flies. A held finger or a shake leads to StartZapping,
 * which starts the sound, the flash, the vibration and the live mesh, and EndInput ends the zap.
 * Meanwhile OnBug spawns flies under the racket and lists them, and each fly takes itself off the
 * list through OnFlyDie. The flies depend on the current racket, so they are cleared before its
 * skin changes and when play ends.
 */
#include "game/play/racket/UIGameplayRacket.h"

#include "engine/core/Random.h"
#include "engine/scene/Clock.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Yielders.h"
#include "game/play/InputModes.h"
#include "game/play/racket/Fly.h"
#include "game/play/racket/Racket.h"
#include "game/play/racket/SpawnUnder.h"

namespace Halcyra {
namespace {

constexpr float kShakeGap = 0;
constexpr float kShakeThresholdInG = 1;
constexpr float kZapFlashInterval = 0.04f;
constexpr int64_t kZapVibrationMs = 35;
constexpr float kZapVibrationInterval = 0.075f;

constexpr float kFirstFlyDelay = 0.25f;
constexpr float kMinGapPerFly = 0.1f;
constexpr float kMaxGapPerFly = 0.2f;
constexpr float kEntryDepth = -250;
constexpr Vec3 kEntryAngles{-90, 0, 0};

// Flies come in from beyond the right edge: one in four on the near, tall line, and the others on the far one.
// Kept on purpose: none comes in from the left.
Vec3 EntrySpot() {
  constexpr int kOddsOfNearLine = 4;
  constexpr Vec2 kNearLineEnd{800, 1200};
  constexpr Vec2 kFarLineEnd{1200, 800};
  const Vec2 end = GameRandom().Int(0, kOddsOfNearLine) == 0 ? kNearLineEnd : kFarLineEnd;
  // On the near line x is 800 and y runs from -1200 to 1200. On the far line x is 1200 and y runs
  // from -800 to 800.
  return {end.x, GameRandom().Float(-end.y, end.y), kEntryDepth};
}

}  // namespace

UIGameplayRacket::UIGameplayRacket() : UIGameplayEnergy(LightPreset::RacketAndVape) {}

UIGameplayRacket::RacketInputType UIGameplayRacket::CurrentInputType() const {
  return static_cast<RacketInputType>(inputModes->Current());
}

void UIGameplayRacket::OnStart() {
  UIGameplayEnergy::OnStart();
  inputModes->Init(static_cast<int>(RacketInputType::HOLD), {this, &UIGameplayRacket::ChangeImgButtonRacketType});
}

void UIGameplayRacket::ChangeImgButtonRacketType(int btnIdx) { inputModes->Select(btnIdx); }

void UIGameplayRacket::CreateModel(int skinId) {
  currentRacket = Hold(PlayerDataManager::Instance()->DataTextureSkin.racketPrefab.at(skinId));
}

void UIGameplayRacket::ChangeSkin(int id) {
  // The flies hang under the racket's object, so they go back to the pool before the base class
  // changes the skin.
  DestroyAllFly();
  RestartRoutine(bugCoroutine, OnBug());
  UIGameplayEnergy::ChangeSkin(id);
}

void UIGameplayRacket::OnPlayStarted() {
  ListenForShakes(kShakeGap, kShakeThresholdInG, {this, &UIGameplayRacket::RacketStartInputShake});
  RestartRoutine(bugCoroutine, OnBug());
}

void UIGameplayRacket::OnPlayEnding() {
  // Spawning stops first, so that no fly can join the list after it has been emptied.
  StopCoroutineFast(bugCoroutine);
  DestroyAllFly();
}

void UIGameplayRacket::StartInput() {
  if (CurrentInputType() == RacketInputType::HOLD) StartZapping();
}

void UIGameplayRacket::StartZapping() {
  isInputHolding = true;
  SoundManager::Instance()->PlaySoundGameplay(soundData->AudioRacketActive, true);
  // A shake can come during a zap, so the routines are restarted and do not pile up.
  RestartRoutine(flashCoroutine, OnInputFlash(kZapFlashInterval));
  RestartRoutine(vibrationCoroutine, OnInputVibration(kZapVibrationMs, kZapVibrationInterval));
  currentRacket->StartInput();
}

// A finger held under a popup or the settings waits there, as the drain does: the racket goes dark, and the flies pass
// it unharmed. The zap comes back if the finger is still down once play is uncovered.
void UIGameplayRacket::OnCovered() {
  // Only the model goes dark. isInputHolding stays set, and OnUncovered goes by it.
  if (isInputHolding) currentRacket->EndInput();
}

void UIGameplayRacket::OnUncovered() {
  if (isInputHolding) currentRacket->StartInput();
}

void UIGameplayRacket::IsInputing() {
  // Energy is drained here, for a held finger and for a shake alike, so this must run once a
  // frame.
  Drain();
  currentRacket->IsInputing();
}

void UIGameplayRacket::EndInput() {
  isInputHolding = false;
  SoundManager::Instance()->StopSoundGameplay();
  currentRacket->EndInput();
}

// Kept on purpose: shakes zap whatever the input mode.
bool UIGameplayRacket::TakesShakes() { return !isRorateMode && !IsCharging() && !isPopupReloading && !IsCovered(); }

void UIGameplayRacket::RacketStartInputShake() {
  if (!TakesShakes()) return;
  inputModes->CountShake();
  StartZapping();
  // Another shake during the countdown starts it afresh, which prolongs the zap.
  RestartRoutine(shakeCoroutine, ShakeInputCountDown());
}

Routine UIGameplayRacket::ShakeInputCountDown() {
  // The tolerance keeps a rounding error in the summed frame times from adding one more frame at
  // the end.
  for (float timerShake = 0; timerShake + kTimeTolerance < shakeTimeStill; timerShake += FrameTime()) {
    co_await WaitFrame{};
    // Asked again after each wait, because a popup, a charge or the rotate mode may have come up
    // since. A shake's zap then ends for good, unlike that of a held finger.
    if (!TakesShakes()) break;
    IsInputing();
  }
  // Reached by both ways out of the loop, as the sound and the live mesh would otherwise stay on.
  EndInput();
}

Routine UIGameplayRacket::OnBug() {
  // This only forgets the flies and returns none to the pool, so DestroyAllFly has to come before
  // a restart.
  currentFlies.clear();
  co_await Yielders::Get(kFirstFlyDelay);
  SpawnBug();
  while (isPlaying) {
    const auto alive = static_cast<float>(FliesAlive());
    // The more flies are alive, the longer the wait: three of them add 0.3 seconds to its lower
    // bound and 0.6 to its upper one.
    const float gap =
        GameRandom().Float(minTimeSpawnFly + kMinGapPerFly * alive, maxTimeSpawFly + kMaxGapPerFly * alive);
    co_await WaitSeconds{gap};
    // With the screen full, this turn is skipped and a new wait is drawn.
    if (FliesAlive() < MaxFlies) SpawnBug();
  }
}

void UIGameplayRacket::SpawnBug() {
  const Vec3 spawnPos = EntrySpot();
  const Template<Fly>& kind = GameRandom().Int(0, 2) == 0 ? flyPrefab1 : flyPrefab2;
  Fly& fly = SpawnUnder(currentRacket->Owner(), kind, spawnPos, 1).Get<Fly>();
  // The angles are local, so they are set once the fly hangs under the racket.
  fly.Owner().SetLocalRotation(FromEuler(kEntryAngles));
  fly.InitFly(*this);
  currentFlies.emplace_back(fly);
}

void UIGameplayRacket::OnFlyDie(const Fly& fly) {
  // Compared by address, since the fly passes itself.
  std::erase_if(currentFlies, [&fly](const Handle<Fly>& live) { return live.Get() == &fly; });
}

// ForceDie calls back into OnFlyDie, which takes the fly off the list. That is what ends the loop,
// and why it looks up the last fly anew each time.
void UIGameplayRacket::DestroyAllFly() {
  while (!currentFlies.empty()) currentFlies.back()->ForceDie();
}

}  // namespace Halcyra
