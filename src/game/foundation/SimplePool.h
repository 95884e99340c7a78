// Hands out shells, effects and flies again instead of making new ones. There is one pool for each template, and its
// idle objects wait under the PrefabStorage. Whoever spawns an object returns it with Despawn, never destroys it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace Halcyra::SimplePool {

inline constexpr int DEFAULT_POOL_SIZE = 3;

// Makes the template's pool, with room for that many idle objects, unless it has one.
void Init(const ObjectTemplate& prefab = {}, int qty = DEFAULT_POOL_SIZE);

// The pose is in world space.
SceneObject& Spawn(const ObjectTemplate& prefab, Vec3 pos, Quat rot, bool isActive = true);
SceneObject& Spawn(const ObjectTemplate& prefab, bool isActive = true);

template <typename T>
T& Spawn(const Template<T>& prefab, Vec3 pos, Quat rot, bool isActive = true) {
  return Spawn(static_cast<const ObjectTemplate&>(prefab), pos, rot, isActive).Get<T>();
}

template <typename T>
T& Spawn(const Template<T>& prefab, bool isActive = true) {
  return Spawn(prefab, Vec3(0), kNoRotation, isActive);
}

// An object that no pool made is destroyed.
void Despawn(Handle<SceneObject> obj);

// Leaves at least that many objects idle, and returns them.
std::vector<Handle<SceneObject>> Preload(const ObjectTemplate& prefab, int qty = 1);
int GetStackCount(const ObjectTemplate& prefab);

// Forgets every pool, and destroys nothing.
void ClearPool();
// Destroys the template's idle objects, and forgets its pool.
void ClearAllPoolType(const ObjectTemplate& prefab);

}  // namespace Halcyra::SimplePool
