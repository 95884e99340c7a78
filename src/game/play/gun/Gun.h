// A gun in the hand: its magazine, cooldown and bursts, and all that a shot throws out. It reports to its screen.
#pragma once

#include "engine/scene/Template.h"
#include "game/play/gun/UIGameplayGun.h"

namespace Halcyra {

class Animator;
class AudioClip;
class BulletShell;
class ParticleEmitter;

class Gun final : public Component {
 public:
  int bulletMax = 30;
  float maxTimePerShot = 0.02f;
  // From the end of the last shot's cooldown until the magazine is reported empty.
  float waitReload = 0.25f;
  // Below 2 the gun has no burst mode.
  int numberBurst = 1;
  const AudioClip* clipShoot = nullptr;
  const AudioClip* clipReload = nullptr;
  // Has the states "Shoot" and "Reload"; an event of the second refills the magazine.
  Handle<Animator> anim;

  // For the screen's zoom.
  float scaleMin = 1;
  float scaleMax = 1.3f;
  float scaleTime = 0.4f;

  // Without a template the gun throws no shells. The ejection point is a direct child.
  Template<BulletShell> BulletShellPrefab;
  float BulletShellScale = 1;
  Handle<SceneObject> BulletShellOffset;
  float ForceBulletShell = 10;

  // The pooled effect appears at the muzzle point, a direct child, unless the gun has a flash of its own inside.
  Handle<SceneObject> PointFx;
  ObjectTemplate MuzzlePrefab;
  float MuzzleScale = 1;
  Handle<ParticleEmitter> MuzzleInside;
  Handle<ParticleEmitter> SmokeInside;

  UIGameplayGun::GunInputType currentInputType = UIGameplayGun::GunInputType::SINGLE;

  int CurrentBullet() const { return currentBullet; }
  // From the request of a reload until its magazine lands. The remaining bullets still fire meanwhile.
  bool IsReloading() const { return isReloading; }
  bool IsBulletOver() const { return currentBullet <= 0; }

  void SetUIGameplayGun(UIGameplayGun& screen);
  void UpdateInputType();

  void StartInput();
  void IsInputing() { CheckAndShot(); }
  // A burst runs on after the release, so there is nothing to end.
  void EndInput() {}
  void CheckAndShot();

  // A boost that is on its way stays boosted, whatever is asked for before it lands.
  void ReloadBullet(bool isBoostEnergy);
  void ReloadBulletDone();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool CanShoot() const;
  void SetCurrentBullet(int value);
  Routine ReportEmpty();
  void SpawnBulletShell();
  void SpawnMuzzle();
  Vec3 PlaceOf(const SceneObject& point) const;
  void PutInHolder(SceneObject& spawned, float scale, Vec3 up) const;

  Handle<UIGameplayGun> uiGameplayGun;
  int currentBullet = 0;
  int burstRest = 0;
  float timerShot = 0;
  bool isReloading = false;
  bool haveBoostEnergy = false;
  RoutineId reportEmpty = RoutineId::None;
};

}  // namespace Halcyra
