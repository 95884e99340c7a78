// A piece of behaviour on a scene object, which owns it. The engine drives it through its hooks.
// Its constructor cannot reach the object yet; that is what the wake hook is for.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace Halcyra {

class SceneObject;
class Visual;

enum class TimerId : uint64_t { None };

class Component : public Object {
 public:
  SceneObject& Owner() const { return *owner; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // Between its enable hook and its disable hook.
  bool IsRunning() const { return isRunning; }

  // Takes this component off its object at once.
  void DestroyNow();

  // Runs to its first wait inside this call, and ends for good when the object is deactivated.
  // On an inactive object nothing starts.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines() { ++routineEpoch; }

  // On scaled time. A timed call survives deactivation, and ends on cancel or destruction.
  TimerId CallAfter(float seconds, Action action);
  void CancelCall(TimerId call);
  void CancelAllCalls();

  // Seconds that this frame lasts, with and without the time scale.
  float FrameTime() const;
  float UnscaledFrameTime() const;

  // Spares the painter a dynamic_cast for every component of every frame.
  virtual const Visual* AsVisual() const { return nullptr; }

 protected:
  // Once, when the object is first active.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame hook; never inside the activating call.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After routines and tweens: first animation, then particles.
  virtual void OnAnimate() {}
  virtual void OnEmit() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. No hook runs when the whole run ends.
  virtual void OnDestroy() {}
  virtual void OnPause() {}
  virtual void OnResume() {}

 private:
  friend class SceneObject;
  friend class Scheduler;
  friend class World;

  void Reconcile();
  void RunDestroyHook();

  SceneObject* owner = nullptr;
  uint32_t routineEpoch = 0;  // Routines started in an earlier epoch have ended.
  bool isEnabled = true;
  bool isAwake = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isListed = false;  // In the world's list of running components.
  bool isDestroyed = false;
};

// For Guarded below: reports the exception being handled.
void ReportComponentException(ObjectId component, const std::type_info& type);

// Runs one callback of a component, so that its failure costs that callback only and its report names the type of the
// component and the path of its object. The callback may destroy the component.
template <typename Function>
void Guarded(const Component& component, Function&& function) {
  const ObjectId id = component.Id();
  const std::type_info& type = typeid(component);
  try {
    function();
  } catch (...) {
    ReportComponentException(id, type);
  }
}

}  // namespace Halcyra
