// The racket's play screen. It keeps a swarm of flies around the racket, which zaps while the player holds or shakes.
#pragma once

#include <vector>

#include "game/play/UIGameplayEnergy.h"

namespace Halcyra {

class Fly;
class Racket;

class UIGameplayRacket final : public UIGameplayEnergy {
 public:
  // Also the order of the screen's input modes.
  enum class RacketInputType { HOLD, SHAKE };

  Template<Fly> flyPrefab1;
  Template<Fly> flyPrefab2;
  int MaxFlies = 10;
  // The seconds between two flies while none is alive. Each live one lengthens them.
  float minTimeSpawnFly = 0.5f;
  float maxTimeSpawFly = 2;
  // Seconds of zapping after a shake.
  float shakeTimeStill = 0.1f;

  UIGameplayRacket();

  Handle<Racket> CurrentRacket() const { return currentRacket; }
  RacketInputType CurrentInputType() const;
  // Oldest first.
  const std::vector<Handle<Fly>>& CurrentFlies() const { return currentFlies; }

  void RacketStartInputShake();
  void OnFlyDie(const Fly& fly);

 protected:
  void OnStart() override;
  void OnCovered() override;
  void OnUncovered() override;

  void CreateModel(int skinId) override;
  void ChangeSkin(int id) override;
  void OnPlayStarted() override;
  void OnPlayEnding() override;

  void StartInput() override;
  void IsInputing() override;
  void EndInput() override;

 private:
  void ChangeImgButtonRacketType(int btnIdx);
  bool TakesShakes();
  void StartZapping();
  int FliesAlive() const { return static_cast<int>(currentFlies.size()); }
  void SpawnBug();
  void DestroyAllFly();

  Routine OnInputFlash(float interval) { return FlickerWhile(&isInputHolding, interval); }
  Routine OnInputVibration(int64_t milisecond, float interval) { return VibrateWhileHolding(milisecond, interval); }
  Routine ShakeInputCountDown();
  Routine OnBug();

  Handle<Racket> currentRacket;
  std::vector<Handle<Fly>> currentFlies;
  RoutineId bugCoroutine = RoutineId::None;
  RoutineId shakeCoroutine = RoutineId::None;
};

}  // namespace Halcyra
