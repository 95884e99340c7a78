/*
 * Finds the storage object: the handle set on waking serves while it is live, and otherwise the
 * world is searched and the result kept.
 */
#include "game/foundation/PrefabStorage.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Halcyra {

Handle<PrefabStorage> PrefabStorage::Instance() {
  if (instance) return instance;

  std::vector<Handle<PrefabStorage>> found = GameWorld().FindAll<PrefabStorage>();
  // Removes from the back, so the first one found survives.
  for (; found.size() > 1; found.pop_back()) {
    Log::Warning("There shouldn't be more than one PrefabStorage!");
    found.back()->Owner().Destroy();
  }
  if (!found.empty()) instance = found.front();
  return instance;
}

}  // namespace Halcyra
