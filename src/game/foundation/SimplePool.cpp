/*
 * Reuses scene objects made from templates, with one pool for each template identity. Spawn hands
 * out the oldest idle object that still exists, or instantiates one whose PoolMember leads back to
 * its pool. Despawn switches the object off, queues it and parks it under the PrefabStorage
 * object, so the scene must have one by then. The map of pools is kept per run and made by Init on
 * first use.
 */
#include "game/foundation/SimplePool.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "game/foundation/PrefabStorage.h"

namespace Halcyra::SimplePool {
namespace {

// Must be owned by a shared_ptr before it spawns, since Create calls shared_from_this().
class Pool final : public std::enable_shared_from_this<Pool> {
 public:
  Pool(ObjectTemplate prefab, int capacity) : prefab(std::move(prefab)) {
    // A negative capacity would turn into a huge size_t, so it counts as 0.
    inactive.reserve(static_cast<size_t>(std::max(capacity, 0)));
  }

  int StackCount() const { return static_cast<int>(inactive.size()); }

  SceneObject& Spawn(Vec3 pos, Quat rot, bool isActive);
  void Enqueue(SceneObject& object) { inactive.emplace_back(object); }
  void DestroyIdle();

 private:
  SceneObject* Dequeue();
  SceneObject& Create(Vec3 pos, Quat rot);

  // Oldest first. Queues are short, and unlike a deque a vector stops allocating once it has grown.
  std::vector<Handle<SceneObject>> inactive;
  ObjectTemplate prefab;
};

// Shares its pool, which it still returns to after that has been forgotten.
class PoolMember final : public Component {
 public:
  std::shared_ptr<Pool> myPool;
};

using PoolMap = std::map<const void*, std::shared_ptr<Pool>>;

std::optional<PoolMap>& Pools() { return RunLocal<std::optional<PoolMap>>(); }

Pool* FindPool(const ObjectTemplate& prefab) {
  Init();
  const auto found = Pools()->find(prefab.Identity());
  return found == Pools()->end() ? nullptr : found->second.get();
}

Pool& PoolOf(const ObjectTemplate& prefab) {
  Require(static_cast<bool>(prefab), "an empty template has no pool");
  Init(prefab);
  // Init has added an entry if there was none, so the lookup cannot give null.
  return *FindPool(prefab);
}

void Park(SceneObject& object) { object.SetParent(&PrefabStorage::Instance()->Owner()); }

void SetPose(SceneObject& object, Vec3 pos, Quat rot) {
  object.SetPosition(pos);
  object.SetRotation(rot);
}

SceneObject& Pool::Spawn(Vec3 pos, Quat rot, bool isActive) {
  SceneObject* idle = Dequeue();
  SceneObject& object = idle ? *idle : Create(pos, rot);
  // Comes before activation, so that code run by SetActive sees the new pose and not the one a
  // reused object was left with.
  SetPose(object, pos, rot);
  object.SetActive(isActive);
  return object;
}

SceneObject* Pool::Dequeue() {
  while (!inactive.empty()) {
    SceneObject* object = inactive.front().Get();
    inactive.erase(inactive.begin());
    // Objects can be destroyed while they wait, so dead entries are dropped on the way. If the
    // queue holds a gone, a doomed and a live object, the third is returned and all three entries
    // are removed.
    if (object && !object->IsDoomed()) return object;
  }
  return nullptr;
}

SceneObject& Pool::Create(Vec3 pos, Quat rot) {
  SceneObject& object = prefab.Instantiate(nullptr, [&](SceneObject& root) {
    SetPose(root, pos, rot);
    root.Add<PoolMember>().myPool = shared_from_this();
  });
  Park(object);
  return object;
}

void Pool::DestroyIdle() {
  while (SceneObject* object = Dequeue()) object->Destroy();
}

}  // namespace

void Init(const ObjectTemplate& prefab, int qty) {
  std::optional<PoolMap>& pools = Pools();
  if (!pools) pools.emplace();
  // The quantity matters only when the pool is first made; a later call leaves an existing pool as
  // it is. An empty template sets up just the map.
  if (prefab && !pools->contains(prefab.Identity())) {
    pools->emplace(prefab.Identity(), std::make_shared<Pool>(prefab, qty));
  }
}

SceneObject& Spawn(const ObjectTemplate& prefab, Vec3 pos, Quat rot, bool isActive) {
  return PoolOf(prefab).Spawn(pos, rot, isActive);
}

SceneObject& Spawn(const ObjectTemplate& prefab, bool isActive) {
  return Spawn(prefab, Vec3(0), kNoRotation, isActive);
}

void Despawn(Handle<SceneObject> obj) {
  if (!obj) return;
  const auto* member = obj->Find<PoolMember>();
  // An object that no pool made has no queue to return to.
  if (!member) {
    obj->Destroy();
    return;
  }
  // An object that is already off is not queued, which keeps a second Despawn from listing it
  // twice and handing it to two callers.
  if (obj->IsActiveSelf()) {
    obj->SetActive(false);
    member->myPool->Enqueue(*obj);
  }
  Park(*obj);
}

std::vector<Handle<SceneObject>> Preload(const ObjectTemplate& prefab, int qty) {
  Init(prefab, qty);
  std::vector<Handle<SceneObject>> objects;
  for (int i = 0; i < qty; ++i) objects.emplace_back(Spawn(prefab, false));
  // Queued only once all have been spawned, or the next Spawn would take the same object again.
  // With 2 idle and a quantity of 5, the loop takes those 2, makes 3 and leaves 5 idle. Despawn
  // would not do here, as it skips inactive objects.
  for (const Handle<SceneObject>& object : objects) PoolOf(prefab).Enqueue(*object);
  return objects;
}

int GetStackCount(const ObjectTemplate& prefab) {
  const Pool* pool = FindPool(prefab);
  return pool ? pool->StackCount() : 0;
}

void ClearPool() {
  // Forgets the pools without destroying their idle objects, unlike ClearAllPoolType.
  if (Pools()) Pools()->clear();
}

void ClearAllPoolType(const ObjectTemplate& prefab) {
  if (!prefab) return;
  // Going on is possible because FindPool creates the map when it is missing.
  if (!Pools()) Log::Info("pool null");
  Pool* pool = FindPool(prefab);
  if (!pool) {
    Log::Info("not ct,eturn");
    return;
  }
  // Objects in use are left alone and keep the pool alive through their PoolMember.
  pool->DestroyIdle();
  Pools()->erase(prefab.Identity());
}

}  // namespace Halcyra::SimplePool
