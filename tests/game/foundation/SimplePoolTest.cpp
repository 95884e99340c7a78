/*
 * Checks the object pools of a template and the storage object that idle ones are parented to.
 * Spawn takes an idle object or makes one, and Despawn hides it and puts it back under the
 * storage, so the fixture sets up a storage before anything else.
 */
#include "game/foundation/PrefabStorage.h"
#include "game/foundation/SimplePool.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace SimplePool;

class Shell final : public Component {};

class SimplePoolTest : public EngineTest {
 protected:
  SceneObject& storage = MakeRoot().Add<PrefabStorage>().Owner();
  const Template<Shell> shell{"Shell", [](SceneObject& root) { root.Add<Shell>(); }};
  const ObjectTemplate& prefab = shell;
};

TEST_F(SimplePoolTest, HandsOutTheOldestIdleObjectInItsNewPose) {
  SceneObject& first = Spawn(prefab);
  SceneObject& second = Spawn(shell).Owner();
  first.SetParent(&MakeRoot());
  Despawn(first);
  // Returning the same object twice must not queue it twice, or two later spawns would share it.
  Despawn(first);
  Despawn(second);
  EXPECT_EQ(GetStackCount(prefab), 2);
  EXPECT_EQ(first.Parent(), &storage);
  EXPECT_FALSE(first.IsActiveSelf());

  EXPECT_EQ(&Spawn(shell, {1, 2, 3}, kNoRotation).Owner(), &first);
  EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(first.IsActiveSelf());
}

TEST_F(SimplePoolTest, SkipsIdleObjectsThatWereDestroyed) {
  const auto idle = Preload(prefab, 3);
  idle.at(0)->DestroyNow();
  // Destroy takes effect only at the next frame, and no Step follows, so the pool must also pass
  // over an object still waiting to go.
  idle.at(1)->Destroy();
  EXPECT_EQ(&Spawn(prefab), idle.at(2).Get());
}

TEST_F(SimplePoolTest, DestroysAStrangerAndRefusesAnEmptyTemplate) {
  const Handle<SceneObject> stranger = MakeRoot();
  Despawn(stranger);
  Step();
  EXPECT_FALSE(stranger);
  Despawn(stranger);
  EXPECT_ANY_THROW(Spawn(ObjectTemplate{}));
}

TEST_F(SimplePoolTest, ForgettingAPoolKeepsItsObjectsAndClearingOneDestroysThem) {
  SceneObject& early = Spawn(prefab);
  ClearPool();
  Despawn(early);
  EXPECT_EQ(GetStackCount(prefab), 0);

  Preload(prefab, 1);
  Preload(prefab, 2);
  // Three is the forgotten object plus two idle ones: the second Preload counts the one already
  // there and adds only one.
  EXPECT_EQ(storage.Children().size(), 3);
  ClearAllPoolType(prefab);
  Step();
  EXPECT_EQ(storage.Children().size(), 1);
}

TEST_F(SimplePoolTest, OnceTheStorageIsLostTheFirstOfTheOthersTakesOver) {
  const Handle<PrefabStorage> spare = MakeRoot().Add<PrefabStorage>();
  MakeRoot().Add<PrefabStorage>().Owner().DestroyNow();
  // The fixture's storage, the first made, is the instance; the spare goes at the next frame, so
  // that one remains.
  EXPECT_EQ(&PrefabStorage::Instance()->Owner(), &storage);
  Step();
  EXPECT_FALSE(spare);
}

}  // namespace
}  // namespace Halcyra
