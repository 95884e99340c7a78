/*
 * Flies one pooled fly and ends it. InitFly ties it to its screen, draws a first target and starts
 * the routine that steers it, frame by frame, from target to target. A touch of the trigger leads
 * to Die, while the screen clears its flies through ForceDie. Both tell the screen before the fly
 * goes back to the pool, so its list holds no fly that has been returned.
 */
#include "game/play/racket/Fly.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"
#include "game/play/racket/Racket.h"
#include "game/play/racket/SpawnUnder.h"
#include "game/play/racket/UIGameplayRacket.h"

namespace Halcyra {
namespace {

constexpr Rect kWanderArea{{-720, -720}, {720, 1080}};
// Mostly in front of the racket.
constexpr std::array kWanderDepths{275.0f, -200.0f, -250.0f, -275.0f};
constexpr float kWanderClearance = 60;
constexpr float kNearRacketDepth = -275;
constexpr float kArrivalDistanceSquared = 0.1f;

constexpr float kEffectDepth = -250;
constexpr float kSmokeScaleFactor = 5;

}  // namespace

void Fly::OnWake() {
  trigger->entered.Add(this, [this](BoxCollider& /*mesh*/) { Die(); });
}

void Fly::InitFly(UIGameplayRacket& uiGameplay) {
  // The screen must be known first, since the targets are drawn in the space of its racket.
  uiGameplayRacket = uiGameplay;
  FlyRandom();
  PlaySound(true);
}

// Kept on purpose: each kind of fly has one buzz channel, which all flies of that kind share.
void Fly::PlaySound(bool state) const {
  const Handle<SoundManager> sound = SoundManager::Instance();
  // OnDisable comes through here too, and there may be no sound manager by then.
  if (!sound) return;
  if (state) {
    isFly ? sound->PlaySoundGameplaySub1(clipFly, true) : sound->PlaySoundGameplaySub2(clipFly, true);
  } else {
    isFly ? sound->StopSoundGameplaySub1() : sound->StopSoundGameplaySub2();
  }
}

SceneObject& Fly::RacketObject() const { return uiGameplayRacket->CurrentRacket()->Owner(); }

Vec3 Fly::SpotInRacket() const {
  return {GameRandom().InUnitCircle() * randomRange + Vec2(0, offset), kNearRacketDepth};
}

Vec3 Fly::SpotAroundRacket() const {
  Random& random = GameRandom();
  for (;;) {
    const Vec2 rdPos{random.Float(kWanderArea.min.x, kWanderArea.max.x),
                     random.Float(kWanderArea.min.y, kWanderArea.max.y)};
    // Draws again until the spot is clear of the racket's head. With a radius of 270 and a
    // clearance of 60, it must lie at least 330 from (0, 375).
    if (glm::distance(rdPos, Vec2(0, offset)) >= randomRange + kWanderClearance) {
      return {rdPos, random.Pick(kWanderDepths)};
    }
  }
}

void Fly::RandomTarget(bool isInRacket) {
  // The target is fixed in the world once drawn, so a racket that moves afterwards does not carry
  // it along.
  targetEnemy = RacketObject().ToWorld(isInRacket ? SpotInRacket() : SpotAroundRacket());
}

void Fly::FlyRandom() {
  RandomTarget(false);
  RestartFlight();
}

void Fly::FlyToRacket() {
  RandomTarget(true);
  RestartFlight();
}

void Fly::RestartFlight() {
  // Two routines at once would both move the fly, and so double its speed.
  StopRoutine(runCoroutine);
  runCoroutine = StartRoutine(FlyRun());
}

// It keeps its back to the viewer, as if the screen were the ground. One routine flies every leg, since starting
// another would allocate.
Routine Fly::FlyRun() {
  SceneObject& body = Owner();
  for (;;) {
    const Vec3 way = targetEnemy - body.Position();
    const float distanceTargetPow2 = glm::dot(way, way);
    // The limit is a squared distance, so the fly arrives within about 0.32 units. At speed 5 and
    // 60 frames a second it moves about 0.08 a frame, too little to jump across that.
    if (distanceTargetPow2 <= kArrivalDistanceSquared) {
      // A flight into the racket also ends here, and wandering follows it. The new target is used
      // in the same frame.
      RandomTarget(false);
      continue;
    }
    const Quat rotateToTarget = LookRotation(way, -kForward);
    // At 60 frames a second a turn speed of 12 covers a fifth of the remaining angle each frame.
    // The fly moves where it faces, so it reaches its new course in a curve.
    body.SetRotation(Slerp(body.Rotation(), rotateToTarget, FrameTime() * flyTurnSpeed));
    body.SetPosition(body.Position() + body.Forward() * (flySpeed * FrameTime()));
    co_await WaitFrame{};
  }
}

void Fly::Die() {
  uiGameplayRacket->OnFlyDie(*this);
  SpawnZapFx();
  SoundManager::Instance()->PlaySoundZap();
  SimplePool::Despawn(Owner());
}

void Fly::ForceDie() {
  uiGameplayRacket->OnFlyDie(*this);
  SimplePool::Despawn(Owner());
}

void Fly::SpawnZapFx() const {
  // The fly hangs under the racket, so its local x and y also serve for the effects. Only the
  // depth is replaced.
  const Vec3 fxPosUpdateZ{Vec2(Owner().LocalPosition()), kEffectDepth};
  SpawnUnder(RacketObject(), zapFxPrefab, fxPosUpdateZ, GameRandom().Float(minScale, maxScale));
  SpawnUnder(RacketObject(), smokePrefab, fxPosUpdateZ, kSmokeScaleFactor * GameRandom().Float(minScale, maxScale));
}

}  // namespace Halcyra
