#pragma once

#include "game/foundation/SimplePool.h"

namespace Halcyra {

// Takes a copy from the pool and hangs it under `parent`. The position and the scale are local ones.
inline SceneObject& SpawnUnder(SceneObject& parent, const ObjectTemplate& prefab, Vec3 position, float scale) {
  SceneObject& object = SimplePool::Spawn(prefab, parent.ToWorld(position), kNoRotation);
  object.SetParent(&parent);
  object.SetLocalScale(scale);
  return object;
}

}  // namespace Halcyra
