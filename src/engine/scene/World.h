// A tree of scene objects with its own clock, routines and timed calls, and whatever later folders keep for each world,
// such as its tweens and colliders. A run has two:
// the game's world, and above it the system layer, where outside services draw and which goes on while they pause
// the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

class Scheduler;

class World {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Clock clock;

  World();
  ~World();

  // Makes an object under `parent`, or a root. Nothing in it is active until `build` has returned.
  SceneObject& Build(std::string name, SceneObject* parent, const Builder& build);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

  // Every T on an object that is active in the hierarchy, in tree order.
  template <typename T>
  std::vector<Handle<T>> FindAll() const {
    std::vector<Handle<T>> found;
    ForEachActiveComponent([&found](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
    });
    return found;
  }

  Scheduler& GetScheduler() const { return *scheduler; }

  // What a later folder of the engine keeps once for each world, such as its tweens or its colliders, without this
  // folder knowing its type. Made on first use, it ends with the world, after the scene objects.
  template <typename T>
  T& Facility() const {
    static const size_t slot = facilitySlotCount++;
    if (slot >= facilities.size()) facilities.resize(slot + 1);
    if (!facilities[slot]) facilities[slot] = std::make_shared<T>();
    return *static_cast<T*>(facilities[slot].get());
  }

  // For the scene loader: destroys the roots that are not kept, then turns the children that `build` gives its
  // argument into roots, all waking together.
  void ReplaceScene(const Builder& build);

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;

  // For the engine, which runs them in the order of one frame.
  void RunResumeHooks();
  void RunStartHooks();
  void StepPhysics();
  void RunFrameHooks();
  void RunTimedCalls();
  void RunAnimateHooks();
  void RunEmitHooks();
  void RunLateHooks();
  void EndFrame();
  void RunPauseHooks();

  SceneObject& BuildHeld(std::string name, SceneObject* parent, const Builder& build);
  void Enlist(Component& component);
  void ReconcileFrom(size_t first);
  void ForEachActiveComponent(const std::function<void(Component&)>& visit) const;
  void RunHook(void (Component::*hook)());
  void DestroyDoomed();

  static inline size_t facilitySlotCount = 0;

  std::unique_ptr<Scheduler> scheduler;
  mutable std::vector<std::shared_ptr<void>> facilities;
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<Component*> running;           // In the order of enabling. Weeded before the graveyard is emptied.
  std::vector<Handle<Component>> hookStack;  // Scratch space of the activations in progress.
  std::vector<Handle<SceneObject>> doomed;
  std::vector<std::unique_ptr<Object>> graveyard;  // Destroyed, but perhaps still on the call stack.
  bool hasUnstarted = false;
};

World& GameWorld();
World& SystemLayer();

}  // namespace Halcyra
