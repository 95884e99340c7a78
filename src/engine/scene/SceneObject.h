// A node of the scene tree. It owns its children and its components; everything else holds a Handle.
//
// An object has its own active flag, and is active in the hierarchy only if its ancestors are too. Changing that
// runs the hooks of the whole subtree before the call returns. While a template or a scene is being built, nothing
// in it is active yet.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Halcyra {

class World;

class SceneObject final : public Transform {
 public:
  std::string name;

  World& GetWorld() const { return world; }

  bool IsActiveSelf() const { return isActiveSelf; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  // Null for a root.
  SceneObject* Parent() const { return static_cast<SceneObject*>(ParentTransform()); }
  // Keeps the world position, rotation and scale. Null makes it a root.
  void SetParent(SceneObject* parent);

  SceneObject& AddChild(std::string childName);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  SceneObject& Child(size_t index) const { return *children.at(index); }
  // The first descendant of that name, depth first; null if there is none.
  SceneObject* FindDescendant(std::string_view wanted) const;

  // Later siblings are drawn above earlier ones, and take touches first. An index past the end means the last.
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void BringToFront();

  // On an active object the component wakes before this returns.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component of that type or interface; null if there is none.
  template <typename T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Throws if there is none.
  template <typename T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) Fail("'" + name + "' lacks a component that it needs");
    return *found;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Takes the subtree at the end of the frame; until then nothing in it is enabled again.
  void Destroy();
  void DestroyNow();
  bool IsDoomed() const;

  // Lets the root above this object survive scene loads.
  void KeepAcrossScenes();

 private:
  friend class Component;
  friend class World;

  SceneObject(World& world, std::string name) : name(std::move(name)), world(world) {}

  void InvalidateChildren() override;
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  void HangUnder(SceneObject* parent);
  void Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  void RefreshActivity();
  void SpreadActivity();
  void CollectComponents(std::vector<Handle<Component>>& into) const;
  void RetireSubtree();

  World& world;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool isActiveSelf = true;
  bool isActiveInHierarchy = false;
  bool isHeld = false;  // Still being built, or already being destroyed: inactive whatever its own flag says.
  bool isDoomed = false;
  bool isKept = false;
};

}  // namespace Halcyra
