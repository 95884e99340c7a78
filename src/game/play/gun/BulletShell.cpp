#include "game/play/gun/BulletShell.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundManager.h"
#include "game/foundation/SimplePool.h"

namespace Halcyra {
namespace {

constexpr Vec3 kSpinMin{720, 360, 0};
constexpr Vec3 kSpinMax{1440, 1080, 360};
constexpr float kSpinSeconds = 1;

}  // namespace

void BulletShell::OnEnable() {
  const Vec3 rotetionTween = GameRandom().InBox(kSpinMin, kSpinMax);
  Tweens::LocalRotation(Owner(), rotetionTween, kSpinSeconds).SetEase(Ease::Linear).SetLoop(Loop::Incremental);
  StartRoutine(WaitAndReturn());
}

void BulletShell::OnDisable() {
  BullRigid->velocity = Vec3(0);
  BullRigid->angularVelocity = Vec3(0);
  Tweens::Kill(Owner());
}

// Only every second shell is heard to land, so that a long volley tinkles instead of hissing.
Routine BulletShell::WaitAndReturn() {
  co_await WaitSeconds{timeDespawn};
  const int rdPlaySound = GameRandom().Int(0, 2);
  if (rdPlaySound == 0) SoundManager::Instance()->PlaySoundBulletDrop();
  SimplePool::Despawn(Owner());
}

}  // namespace Halcyra
