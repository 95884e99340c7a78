/*
 * Checks how a singleton finds its one instance: an object already in the world is adopted,
 * otherwise one is made from a template resource if there is one. The tests then replace the scene
 * or add further copies and look at which object is left.
 */
#include "game/foundation/Singleton.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class Only final : public Singleton<Only> {
 public:
  static constexpr std::string_view kClassName = "Test.Only";
  static constexpr SingletonAttribute kAttribute{"Only", true};
};

class SingletonTest : public EngineTest {
 protected:
  static void AddTemplate() {
    Scenes::Current().AddResource("Only", {"Template", [](SceneObject& root) { root.Add<Only>(); }});
  }
  static void LoadEmptyScene() {
    GameWorld().ReplaceScene([](SceneObject& /*scene*/) {});
  }
};

TEST_F(SingletonTest, IsMadeFromItsTemplateOnceThereIsOneAndEndsWithTheScene) {
  EXPECT_FALSE(Only::Instance());
  EXPECT_FALSE(Only::Instantiated());

  AddTemplate();
  const Handle<Only> made = Only::Instance();
  EXPECT_EQ(made->Owner().name, "Test.Only");
  made->Owner().SetActive(false);
  EXPECT_TRUE(Only::Instance() == made);

  // An instance made from the template goes with its scene, and the next request makes a new one;
  // an adopted one, in the test below, stays.
  LoadEmptyScene();
  EXPECT_FALSE(made);
  EXPECT_TRUE(Only::Instance());
}

TEST_F(SingletonTest, AdoptsAnActiveObjectAndKeepsItAcrossScenes) {
  AddTemplate();
  const Handle<Only> placed = MakeRoot().Add<Only>();
  EXPECT_TRUE(Only::Instance() == placed);

  const Handle<Only> latecomer = MakeRoot().Add<Only>();
  Step();
  EXPECT_FALSE(latecomer);
  LoadEmptyScene();
  ASSERT_TRUE(placed);
  EXPECT_TRUE(Only::Instance() == placed);
}

TEST_F(SingletonTest, OfCopiesThatWakeTogetherExactlyOneStays) {
  GameWorld().ReplaceScene([](SceneObject& scene) {
    for (const char* name : {"A", "B", "C"}) scene.AddChild(name).Add<Only>();
  });
  const Handle<Only> chosen = Only::Instance();
  Step();
  // Which of the three is chosen is left open; the check is only that the chosen one stays and the
  // others go.
  EXPECT_TRUE(chosen);
  EXPECT_EQ(GameWorld().FindAll<Only>().size(), 1);
}

TEST_F(SingletonTest, ACopyThatWasHiddenUntilNowIsDestroyedAtOnce) {
  const Handle<Only> first = MakeRoot().Add<Only>();
  first->Owner().SetActive(false);
  const Handle<Only> second = MakeRoot().Add<Only>();
  first->Owner().SetActive(true);
  EXPECT_TRUE(Only::Instance() == first);
  // No Step comes before this, so the second copy must be gone at once and not at the next frame
  // like the latecomer above.
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Halcyra
