/*
 * Owns the roots and drives their components through the hooks of each frame. Activations queue
 * components on the hook stack, and those that run are enlisted in `running`, whose loops go by
 * index because hooks can add to it. Destroyed objects and components stay in the graveyard until
 * EndFrame, so pointers taken earlier in the frame still lead to memory that exists.
 */
#include "engine/scene/World.h"

#include "engine/scene/Scheduler.h"

namespace Halcyra {
namespace {

void VisitActive(const SceneObject& object, const std::function<void(Component&)>& visit) {
  if (!object.IsActiveInHierarchy()) return;
  for (const auto& component : object.Components()) visit(*component);
  for (const auto& child : object.Children()) VisitActive(*child, visit);
}

}  // namespace

World::World() : scheduler(std::make_unique<Scheduler>(clock)) {}

World::~World() {
  // No destructor may reach a neighbour that is half gone.
  for (const auto& root : roots) root->RetireSubtree();
}

SceneObject& World::Build(std::string name, SceneObject* parent, const Builder& build) {
  SceneObject& object = BuildHeld(std::move(name), parent, build);
  // Releasing the hold only after the builder has returned lets the first hooks see a finished
  // subtree.
  object.isHeld = false;
  object.RefreshActivity();
  return object;
}

void World::ReplaceScene(const Builder& build) {
  // Destroy hooks may change the list of roots, or destroy another root that is about to leave.
  std::vector<Handle<SceneObject>> leaving;
  for (const auto& root : roots) {
    if (!root->isKept) leaving.emplace_back(root.get());
  }
  for (const Handle<SceneObject>& root : leaving) {
    if (root) root->DestroyNow();
  }

  SceneObject& scene = BuildHeld("Scene", nullptr, build);
  const size_t first = hookStack.size();
  // The children leave their temporary holder from the front, which keeps their order. Their hooks
  // wait until all of them are roots and the holder is gone.
  while (!scene.children.empty()) {
    SceneObject& root = scene.Child(0);
    root.HangUnder(nullptr);
    root.SpreadActivity();
  }
  scene.DestroyNow();
  ReconcileFrom(first);
}

void World::RunResumeHooks() { RunHook(&Component::OnResume); }

void World::RunStartHooks() {
  // OnStart may enable further components. Enlist then sets the flag again, and another pass
  // starts them.
  while (std::exchange(hasUnstarted, false)) {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      Component& component = *running[i];
      if (component.isRunning && !std::exchange(component.isStarted, true))
        Guarded(component, [&] { component.OnStart(); });
    }
  }
}

void World::StepPhysics() {
  if (clock.FrameTime() > 0) RunHook(&Component::OnPhysicsStep);
}

void World::RunFrameHooks() { RunHook(&Component::OnFrame); }

void World::RunTimedCalls() { scheduler->RunDue(); }

void World::RunAnimateHooks() { RunHook(&Component::OnAnimate); }

void World::RunEmitHooks() { RunHook(&Component::OnEmit); }

void World::RunLateHooks() { RunHook(&Component::OnLateFrame); }

void World::EndFrame() {
  scheduler->RunEndOfFrame();
  DestroyDoomed();
  // Has to come before the graveyard is cleared, as `running` holds plain pointers to components
  // in it.
  std::erase_if(running, [](Component* component) {
    component->isListed = component->isRunning;
    return !component->isListed;
  });
  graveyard.clear();
}

void World::RunPauseHooks() { RunHook(&Component::OnPause); }

SceneObject& World::BuildHeld(std::string name, SceneObject* parent, const Builder& build) {
  Require(!parent || (parent->IsAlive() && &parent->world == this), "the parent is gone, or in another world");
  std::unique_ptr<SceneObject> made(new SceneObject(*this, std::move(name)));
  SceneObject& object = *made;
  object.isHeld = true;
  object.SetParentTransform(parent);
  // Siblings() goes by the parent, which therefore has to be set by now.
  object.Siblings().push_back(std::move(made));
  try {
    if (build) build(object);
  } catch (...) {
    object.DestroyNow();
    throw;
  }
  return object;
}

void World::Enlist(Component& component) {
  // A component switched off and on within a frame is still listed, so it keeps its place and is
  // not run twice.
  if (!std::exchange(component.isListed, true)) running.push_back(&component);
  hasUnstarted = hasUnstarted || !component.isStarted;
}

void World::ReconcileFrom(size_t first) {
  // By index, since a hook may begin an activation of its own on top of this one.
  for (size_t i = first; i < hookStack.size(); ++i) {
    if (Component* component = hookStack[i].Get()) component->Reconcile();
  }
  // Nested activations have already cut the stack back to where they began, so only this call's
  // entries go.
  hookStack.resize(first);
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& root : roots) VisitActive(*root, visit);
}

// What was enabled earlier in this frame starts first, and so is complete by the time it is drawn.
void World::RunHook(void (Component::*hook)()) {
  RunStartHooks();
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Component& component = *running[i];
    if (component.isRunning && component.isStarted) Guarded(component, [&] { (component.*hook)(); });
  }
}

void World::DestroyDoomed() {
  while (!doomed.empty()) {
    // Takes the batch out first, since destroy hooks may doom more objects; the outer loop picks
    // those up.
    for (const Handle<SceneObject>& object : std::exchange(doomed, {})) {
      if (object) object->DestroyNow();
    }
  }
}

}  // namespace Halcyra
