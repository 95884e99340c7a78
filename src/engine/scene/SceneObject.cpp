/*
 * Moves objects about the scene tree, switches subtrees on and off, and takes them apart. The
 * parent pointer decides which list owns an object, a parent's children or the world's roots, so
 * list and pointer have to change together. A change of activity first sets flags and queues
 * components on the world's hook stack, then has the world reconcile them. What is destroyed waits
 * in the graveyard until the frame ends, since its own code may still be running.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Halcyra {
namespace {

template <typename T>
auto Locate(std::vector<std::unique_ptr<T>>& list, const T* member) {
  const auto place =
      std::find_if(list.begin(), list.end(), [member](const auto& item) { return item.get() == member; });
  Require(place != list.end(), "a destroyed object was used");
  return place;
}

// Keeps the order of the rest, which for children is also the drawing order.
template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* member) {
  const auto place = Locate(list, member);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

void SceneObject::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == Parent()) return;
  for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
    Require(ancestor != this && &ancestor->world == &world, "an object cannot hang under itself or in another world");
  }

  // Read before the move, because HangUnder keeps the local values and so shifts the object in the
  // world.
  const Vec3 oldPosition = Position();
  const Quat oldRotation = Rotation();
  const Vec3 oldScale = WorldScale();
  HangUnder(parent);
  SetPosition(oldPosition);
  SetRotation(oldRotation);
  const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
  Vec3 newScale = LocalScale();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    // A world scale of 6 under an inherited 2 becomes a local 3. On an axis where the parent's
    // scale is 0, the local scale stays as it was.
    if (inherited[axis] != 0) newScale[axis] = oldScale[axis] / inherited[axis];
  }
  SetLocalScale(newScale);
  RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string childName) { return world.Build(std::move(childName), this, {}); }

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (SceneObject* found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

size_t SceneObject::SiblingIndex() const { return static_cast<size_t>(Locate(Siblings(), this) - Siblings().begin()); }

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  auto self = TakeOut(siblings, this);
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void SceneObject::BringToFront() { SetSiblingIndex(Siblings().size()); }

void SceneObject::Destroy() {
  if (!std::exchange(isDoomed, true)) world.doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
  if (!IsAlive()) return;
  isDoomed = true;
  isHeld = true;
  RefreshActivity();

  // Handles are gathered up front, because a destroy hook may change the tree or destroy other
  // components.
  std::vector<Handle<Component>> dying;
  CollectComponents(dying);
  for (const Handle<Component>& component : dying) {
    // An earlier hook may have rescued its object, as a pool does.
    if (component && component->Owner().IsDoomed()) component->RunDestroyHook();
  }

  // A hook may already have destroyed this object through a nested call.
  if (!IsAlive()) return;
  RetireSubtree();
  // The owning list is found through the parent, so the parent is cleared only afterwards.
  world.graveyard.push_back(TakeOut(Siblings(), this));
  SetParentTransform(nullptr);
}

bool SceneObject::IsDoomed() const { return isDoomed || (Parent() && Parent()->IsDoomed()); }

void SceneObject::KeepAcrossScenes() {
  SceneObject* root = this;
  while (root->Parent()) root = root->Parent();
  root->isKept = true;
}

void SceneObject::InvalidateChildren() {
  for (const auto& child : children) child->Invalidate();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return Parent() ? Parent()->children : world.roots;
}

// Siblings() gives the old list before the parent changes and the new one after it. The object
// goes last there.
void SceneObject::HangUnder(SceneObject* parent) {
  auto self = TakeOut(Siblings(), this);
  SetParentTransform(parent);
  Siblings().push_back(std::move(self));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  components.push_back(std::move(component));
  components.back()->Reconcile();
}

void SceneObject::Remove(Component& component) {
  component.Retire();
  world.graveyard.push_back(TakeOut(components, &component));
}

// All flags change before any hook runs, so that each hook sees the whole subtree in its new state.
void SceneObject::RefreshActivity() {
  // Entries below this mark belong to activations still in progress further up the call stack.
  const size_t first = world.hookStack.size();
  SpreadActivity();
  world.ReconcileFrom(first);
}

void SceneObject::SpreadActivity() {
  const bool isActive = isActiveSelf && !isHeld && (!Parent() || Parent()->isActiveInHierarchy);
  // Descendants depend on this value and their own flags, so they need no visit if it stays the
  // same.
  if (isActive == isActiveInHierarchy) return;
  isActiveInHierarchy = isActive;
  for (const auto& component : components) {
    if (!isActive) component->StopAllRoutines();
    world.hookStack.emplace_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity();
}

void SceneObject::CollectComponents(std::vector<Handle<Component>>& into) const {
  for (const auto& component : components) into.emplace_back(component.get());
  for (const auto& child : children) child->CollectComponents(into);
}

void SceneObject::RetireSubtree() {
  Retire();
  for (const auto& component : components) component->Retire();
  for (const auto& child : children) child->RetireSubtree();
}

}  // namespace Halcyra
