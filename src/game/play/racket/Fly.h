// A fly that wanders from one random point around the racket to the next, until the live mesh touches it. Its targets
// are drawn in the racket's space, but it steers in the world's. It belongs to the pool.
#pragma once

#include "engine/scene/Template.h"

namespace Halcyra {

class AudioClip;
class SphereTrigger;
class UIGameplayRacket;

class Fly final : public Component {
 public:
  Handle<SphereTrigger> trigger;
  // The racket's head: its radius, and the height of its centre.
  float randomRange = 270;
  float offset = 375;
  // The share of the way to its target's heading that it turns in a second.
  float flyTurnSpeed = 12;
  // World units a second.
  float flySpeed = 5;
  ObjectTemplate zapFxPrefab;
  ObjectTemplate smokePrefab;
  float minScale = 60;
  float maxScale = 100;
  const AudioClip* clipFly = nullptr;
  // Chooses between the two channels for the buzz. All flies of a kind share theirs.
  bool isFly = true;

  // In world space.
  Vec3 TargetEnemy() const { return targetEnemy; }

  void InitFly(UIGameplayRacket& uiGameplay);
  void FlyToRacket();
  // Without effects or sound.
  void ForceDie();
  void PlaySound(bool state) const;

 protected:
  void OnWake() override;
  void OnDisable() override { PlaySound(false); }

 private:
  SceneObject& RacketObject() const;
  Vec3 SpotInRacket() const;
  Vec3 SpotAroundRacket() const;
  void RandomTarget(bool isInRacket);
  void FlyRandom();
  void RestartFlight();
  Routine FlyRun();
  void Die();
  void SpawnZapFx() const;

  Handle<UIGameplayRacket> uiGameplayRacket;
  Vec3 targetEnemy{0};
  RoutineId runCoroutine = RoutineId::None;
};

}  // namespace Halcyra
