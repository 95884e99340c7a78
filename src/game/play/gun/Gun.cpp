#include "game/play/gun/Gun.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"
#include "game/core/SoundManager.h"
#include "game/foundation/SimplePool.h"
#include "game/foundation/Yielders.h"
#include "game/play/gun/BulletShell.h"

namespace Halcyra {
namespace {

constexpr int kShortestBurst = 2;
constexpr float kBurstCooldownFactor = 0.8f;
constexpr int kBoostedMagazines = 3;

// To the right, backwards and towards the viewer.
constexpr Vec3 kShellThrowMin{3, -5, -6.5f};
constexpr Vec3 kShellThrowMax{6.5f, -2.5f, -3};

void Restart(ParticleEmitter& emitter) {
  emitter.Clear();
  emitter.Play();
}

}  // namespace

void Gun::OnStart() { SetCurrentBullet(bulletMax); }

// What a cooldown runs past zero is dropped, so the rate of fire follows the frames, on purpose. A burst holds its fire
// while something covers the screen.
void Gun::OnFrame() {
  if (!uiGameplayGun || !uiGameplayGun->IsPlaying()) return;
  if (burstRest > 0 && !uiGameplayGun->IsCovered()) CheckAndShot();
  if (timerShot > 0) timerShot -= FrameTime();
}

void Gun::SetUIGameplayGun(UIGameplayGun& screen) {
  uiGameplayGun = screen;
  UpdateInputType();
  screen.SetNoBurst(numberBurst < kShortestBurst);
}

void Gun::UpdateInputType() { currentInputType = uiGameplayGun->CurrentInputType(); }

void Gun::StartInput() {
  if (currentInputType != UIGameplayGun::GunInputType::BURST) {
    CheckAndShot();
  } else if (CanShoot() && burstRest == 0) {
    burstRest = numberBurst;
  }
}

void Gun::CheckAndShot() {
  if (!CanShoot()) return;
  SoundManager::Instance()->PlaySoundFxGameplay(clipShoot);
  anim->Play("Shoot");
  timerShot = burstRest > 0 ? kBurstCooldownFactor * maxTimePerShot : maxTimePerShot;
  SetCurrentBullet(currentBullet - 1);
  SpawnBulletShell();
  SpawnMuzzle();
  uiGameplayGun->OnShootBullet();
  if (burstRest > 0) --burstRest;
}

// A plain reload asked for while a paid one is on its way, as the empty dialog's would be, must not take the payment
// back.
void Gun::ReloadBullet(bool isBoostEnergy) {
  haveBoostEnergy = (isReloading && haveBoostEnergy) || isBoostEnergy;
  isReloading = true;
  anim->Play("Reload");
  SoundManager::Instance()->PlaySoundFxGameplay(clipReload);
}

void Gun::ReloadBulletDone() {
  isReloading = false;
  // Kept on purpose: a boost replaces the bullet count instead of adding to it.
  SetCurrentBullet(std::exchange(haveBoostEnergy, false) ? kBoostedMagazines * bulletMax : bulletMax);
}

bool Gun::CanShoot() const { return timerShot <= kTimeTolerance && !IsBulletOver(); }

// A refill cancels a report that is still on its way, so the dialog cannot come over a full magazine.
void Gun::SetCurrentBullet(int value) {
  currentBullet = std::max(value, 0);
  uiGameplayGun->UpdateBullet();
  if (currentBullet > 0) {
    StopRoutine(std::exchange(reportEmpty, RoutineId::None));
    return;
  }
  burstRest = 0;
  reportEmpty = StartRoutine(ReportEmpty());
}

// Expects, when it lands, the magazine still empty with no reload on its way, and its screen playing and uncovered: a
// dialog that came over the settings would stand over them, and its Reload would undo a boost that has just been paid.
Routine Gun::ReportEmpty() {
  co_await Yielders::Get(maxTimePerShot + waitReload);
  while (uiGameplayGun->IsPlaying() && uiGameplayGun->IsCovered()) co_await WaitFrame{};
  reportEmpty = RoutineId::None;
  if (IsBulletOver() && !isReloading && uiGameplayGun->IsPlaying()) uiGameplayGun->OnEnergyOver();
}

void Gun::SpawnBulletShell() {
  if (!BulletShellPrefab) return;
  BulletShell& bullet = SimplePool::Spawn(BulletShellPrefab, PlaceOf(*BulletShellOffset), kNoRotation);
  PutInHolder(bullet.Owner(), BulletShellScale, -BulletShellOffset->Forward());
  bullet.BullRigid->AddImpulse(GameRandom().InBox(kShellThrowMin, kShellThrowMax) * ForceBulletShell);
}

void Gun::SpawnMuzzle() {
  if (SmokeInside) Restart(*SmokeInside);
  if (MuzzleInside) {
    Restart(*MuzzleInside);
    return;
  }
  SceneObject& effect = SimplePool::Spawn(MuzzlePrefab, PlaceOf(*PointFx), kNoRotation);
  PutInHolder(effect, MuzzleScale, PointFx->Up());
  effect.SetParent(nullptr);  // It took the holder's zoom, but stays where it was fired.
}

Vec3 Gun::PlaceOf(const SceneObject& point) const { return Owner().ToWorld(point.LocalPosition()); }

void Gun::PutInHolder(SceneObject& spawned, float scale, Vec3 up) const {
  spawned.SetParent(Owner().Parent());
  spawned.SetLocalScale(scale);
  spawned.SetRotation(RotationBetween(kUp, up));
}

}  // namespace Halcyra
