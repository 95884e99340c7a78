#include "game/play/gun/BulletShell.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundManager.h"
#include "game/foundation/SimplePool.h"
#include "game/play/UIGameplay.h"

namespace Halcyra {
namespace {

constexpr Vec3 kSpinMin{720, 360, 0};
constexpr Vec3 kSpinMax{1440, 1080, 360};
constexpr float kSpinSeconds = 1;

}  // namespace

// A holder that is hidden and shown again, as around a skin change, leaves the throw as it was. The return is a
// timed call because those, unlike routines, outlast a hidden holder.
void BulletShell::OnEnable() {
  if (isInFlight) return;
  isInFlight = true;
  const Vec3 rotetionTween = GameRandom().InBox(kSpinMin, kSpinMax);
  Tweens::LocalRotation(Owner(), rotetionTween, kSpinSeconds).SetEase(Ease::Linear).SetLoop(Loop::Incremental);
  returnCall = CallAfter(timeDespawn, {this, &BulletShell::ReturnToPool});
}

// Only the shell's own switch means that it has gone back. A hidden holder does not, unless play has ended with it:
// the shell then goes back at once, so that nothing of one play lands in the next.
void BulletShell::OnDisable() {
  if (!Owner().IsActiveSelf()) {
    EndFlight();
  } else if (isInFlight && !Owner().IsDoomed() && HasOutlivedPlay()) {
    EndFlight();
    SimplePool::Despawn(Owner());
  }
}

bool BulletShell::HasOutlivedPlay() const {
  for (const SceneObject* holder = Owner().Parent(); holder; holder = holder->Parent()) {
    if (const auto* screen = holder->Find<UIGameplay>()) return !screen->IsPlaying();
  }
  return false;
}

Routine BulletShell::WaitAndReturn() {
  co_await WaitSeconds{timeDespawn};
  ReturnToPool();
}

// Expects the shell still out of the pool, in a holder that may have been hidden since. Only every second shell is
// heard to land, so that a long volley tinkles instead of hissing, and none is heard from a screen that has gone.
void BulletShell::ReturnToPool() {
  const int rdPlaySound = GameRandom().Int(0, 2);
  if (rdPlaySound == 0 && Owner().IsActiveInHierarchy()) SoundManager::Instance()->PlaySoundBulletDrop();
  EndFlight();
  SimplePool::Despawn(Owner());
}

// Also for a shell that returns while its holder is hidden, whose disable hook does not run.
void BulletShell::EndFlight() {
  if (!isInFlight) return;
  isInFlight = false;
  CancelCall(std::exchange(returnCall, TimerId::None));
  BullRigid->velocity = Vec3(0);
  BullRigid->angularVelocity = Vec3(0);
  Tweens::Kill(Owner());
}

}  // namespace Halcyra
