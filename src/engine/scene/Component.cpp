/*
 * Moves a component through its life by comparing what its flags and its object call for with the
 * hooks that have already run. Enabling and destruction both go through Reconcile, while routines
 * and timed calls are passed to the world's scheduler. Hooks run inside Guarded and may call back
 * into these methods, so each flag changes before its hook runs.
 */
#include "engine/scene/Component.h"

#include <string>

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Halcyra {
namespace {

// As in "Canvas/Lobby/btnPlay".
std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
    path.insert(0, 1, '/');
    path.insert(0, parent->name);
  }
  return path;
}

}  // namespace

void ReportComponentException(ObjectId component, const std::type_info& type) {
  // Looked up by id, because the callback that threw may have destroyed the component.
  const auto* alive = static_cast<const Component*>(Object::Find(component));
  std::string where = TypeName(type);
  where += alive ? " on \"" + PathOf(alive->Owner()) + '"' : " on an object since destroyed";
  ReportCurrentException(where);
}

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // Without an owner, the flag is merely kept for later.
  if (owner) Reconcile();
}

void Component::DestroyNow() {
  RunDestroyHook();
  // A hook may have called DestroyNow itself, and that inner call goes straight to the removal.
  if (IsAlive()) owner->Remove(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner->IsActiveInHierarchy() || isDestroyed) return RoutineId::None;
  return owner->GetWorld().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { owner->GetWorld().GetScheduler().Stop(routine); }

TimerId Component::CallAfter(float seconds, Action action) {
  return owner->GetWorld().GetScheduler().CallAfter(*this, seconds, std::move(action));
}

void Component::CancelCall(TimerId call) { owner->GetWorld().GetScheduler().Cancel(call); }

void Component::CancelAllCalls() { owner->GetWorld().GetScheduler().CancelAll(*this); }

float Component::FrameTime() const { return owner->GetWorld().clock.FrameTime(); }

float Component::UnscaledFrameTime() const { return owner->GetWorld().clock.UnscaledFrameTime(); }

// Runs whichever hooks the flags call for. Each hook may change them, and so call this again.
void Component::Reconcile() {
  const auto isActive = [this] { return owner->IsActiveInHierarchy() && !isDestroyed; };
  if (!isAwake && isActive() && !owner->IsDoomed()) {
    isAwake = true;
    Guarded(*this, [this] { OnWake(); });
  }

  // Worked out only now, since the wake hook may have disabled, deactivated or destroyed the
  // component.
  const bool shouldRun = isEnabled && isActive();
  if (isRunning && !shouldRun) {
    isRunning = false;
    Guarded(*this, [this] { OnDisable(); });
  } else if (!isRunning && shouldRun && !owner->IsDoomed()) {
    // If OnEnable disables the component, the nested call sees it running and runs OnDisable
    // before OnEnable returns.
    isRunning = true;
    owner->GetWorld().Enlist(*this);
    Guarded(*this, [this] { OnEnable(); });
  }
}

void Component::RunDestroyHook() {
  if (isDestroyed) return;
  // Set first, so that Reconcile can disable the component but no longer wake or enable it.
  isDestroyed = true;
  Reconcile();
  if (isAwake) Guarded(*this, [this] { OnDestroy(); });
}

}  // namespace Halcyra
