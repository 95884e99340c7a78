/*
 * Exercises small scene components and lookup tables, mostly by building an object, letting a
 * known stretch of game time pass and reading the object back. Several components start over when
 * they are enabled, so the tests switch objects off and on in between. Random draws are repeated
 * to check bounds and coverage.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/PrefabStorage.h"
#include "game/foundation/utilities/AutoDestructor.h"
#include "game/foundation/utilities/AutoDestructorFX.h"
#include "game/foundation/utilities/AutoScrollUV.h"
#include "game/foundation/utilities/FpsCounter.h"
#include "game/foundation/utilities/HalcyraColors.h"
#include "game/foundation/utilities/LookAtCamera.h"
#include "game/foundation/utilities/NameGenerator.h"
#include "game/foundation/utilities/PresetPositioner.h"
#include "game/foundation/utilities/Spinner.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

MATCHER_P(IsNear, wanted, "") { return glm::distance(arg, wanted) < 1e-3f; }

class UtilitiesTest : public EngineTest {
 protected:
  static void Reactivate(SceneObject& object) {
    object.SetActive(false);
    object.SetActive(true);
  }
};

TEST_F(UtilitiesTest, AnAutoDestructorStartsOverAtEachEnabling) {
  const Handle<SceneObject> object = MakeRoot();
  auto& destructor = object->Add<AutoDestructor>();
  Wait(1);
  Reactivate(*object);
  Wait(1.4f);
  // The object is still there 2.4 seconds after it was made but 1.4 after the restart; at 1.6 it
  // is gone, so the first second was forgotten.
  EXPECT_TRUE(object->IsActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(object->IsActiveSelf());

  destructor.typeDestroy = AutoDestructor::TypeDestroy::Destroy;
  object->SetActive(true);
  Wait(1.6f);
  EXPECT_FALSE(object);
}

TEST_F(UtilitiesTest, PooledEffectsReturnThemselvesAfterEverySpawn) {
  MakeRoot().Add<PrefabStorage>();
  const ObjectTemplate timed{"Timed", [](SceneObject& root) {
                               root.Add<AutoDestructor>().typeDestroy = AutoDestructor::TypeDestroy::PutToPool;
                             }};
  const ObjectTemplate puff{"Puff", [](SceneObject& root) {
                              root.Add<ParticleEmitter>().settings.playsOnEnable = true;
                              root.Add<AutoDestructorFX>();
                            }};
  for (const ObjectTemplate& effect : {timed, puff, timed, puff}) {
    SimplePool::Spawn(effect);
    Wait(0.9f);
    // The effect is still out after 0.9 seconds and back by 1.6: either component returns its
    // object without a Despawn from here.
    EXPECT_EQ(SimplePool::GetStackCount(effect), 0);
    Wait(0.7f);
    EXPECT_EQ(SimplePool::GetStackCount(effect), 1);
  }
}

TEST_F(UtilitiesTest, ATextureScrollsOnFromItsOffset) {
  Model& model = Assets::Current().GetModel("models/tanks/classic.glb");
  SceneObject& root = MakeRoot("Tank", [&model](SceneObject& tank) { model.BuildUnder(tank); });
  SceneObject& juice = model.Node(root, "Juice");
  Material& material = juice.Get<MeshRenderer>().OwnMaterial();
  material.SetTextureOffset("_MainTex", {1, 1});
  juice.Add<AutoScrollUV>().scrollSpeed = {2, -1};
  Wait(1.5f);
  // The starting offset is kept and the sum is not wrapped: 1 + 2 * 1.5 = 4 and 1 - 1 * 1.5 =
  // -0.5.
  EXPECT_THAT(material.GetTextureOffset("_MainTex"), IsNear(Vec2(4, -0.5f)));
}

TEST_F(UtilitiesTest, ASpinnerGoesOnFromWhereItIsEnabledAndAFollowerFacesTheSameWay) {
  SceneObject& camera = MakeRoot();
  camera.Add<Spinner>();
  SceneObject& follower = MakeRoot();
  auto& look = follower.Add<LookAtCamera>();
  Wait(0.5f);
  look.camera = camera;
  // This overwrites the first half second of spin, so the result is 30 degrees plus the spin of
  // the second half second alone. The follower had no camera until just before, and has to bear
  // that.
  camera.SetRotation(FromEuler({0, 30, 0}));
  Reactivate(camera);
  Wait(0.5f);
  // Hiding the camera stops its spin, so the Step lets the follower take up a direction that no
  // longer changes.
  camera.SetActive(false);
  Step();
  EXPECT_THAT(follower.Forward(), IsNear(kRight));
}

TEST_F(UtilitiesTest, APresetIsLocalOrInWorldSpace) {
  for (const bool isLocally : {true, false}) {
    SceneObject& parent = MakeRoot();
    SceneObject& object = parent.AddChild("Object");
    auto& preset = object.Add<PresetPositioner>();
    preset.isLocally = isLocally;
    object.SetLocalPosition({1, 0, 0});
    preset.SetPosition();

    object.SetLocalScale(5);
    // Without canSet, enabling leaves the scale of 5 alone; once it is set, enabling brings back
    // the position and scale stored by SetPosition.
    Reactivate(object);
    EXPECT_EQ(object.LocalScale(), Vec3(5));

    parent.SetLocalPosition({10, 0, 0});
    preset.canSet = true;
    Reactivate(object);
    // The stored x of 1 is taken from the parent at 10, giving 11, or from the world's origin,
    // giving 1.
    EXPECT_THAT(object.Position(), IsNear(Vec3(isLocally ? 11 : 1, 0, 0)));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
  }
}

TEST_F(UtilitiesTest, TheFrameRateShowsAfterHalfASecond) {
  SceneObject& object = MakeRoot();
  Text& label = object.Add<Text>();
  object.Add<FpsCounter>().fpsCounter = label;
  Wait(0.4f);
  EXPECT_EQ(label.text, "0");
  Wait(0.2f);
  EXPECT_NEAR(std::stod(label.text), 60, 0.01);
}

TEST_F(UtilitiesTest, ColoursAreMixedByMode) {
  using Mode = HalcyraColors::ColoringMode;
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 0.8f};
  constexpr Color kRed{1, 0, 0, 0.5f};
  // Tint multiplies the channels, alpha included: 0.8 * 0.5 = 0.4. Multiply at 0.5 goes half the
  // way to that product, so green is 0.25 and alpha 0.6. Replace limits the amount to 0 to 1, Add
  // may exceed 1, and an unknown mode gives white.
  const std::tuple<Mode, float, Color> cases[] = {{Mode::Tint, 1, {0.5f, 0, 0, 0.4f}},
                                                  {Mode::Multiply, 0.5f, {0.5f, 0.25f, 0.25f, 0.6f}},
                                                  {Mode::Replace, 2, kRed},
                                                  {Mode::Replace, -1, kGrey},
                                                  {Mode::ReplaceKeepAlpha, 1, {1, 0, 0, 0.8f}},
                                                  {Mode::Add, 1, {1.5f, 0.5f, 0.5f, 1.3f}},
                                                  {Mode{9}, 1, kWhite}};
  for (const auto& [mode, amount, mix] : cases) {
    EXPECT_THAT(HalcyraColors::Colorize(kGrey, kRed, mode, amount), IsNear(mix)) << static_cast<int>(mode);
  }
}

TEST_F(UtilitiesTest, TheTablesKeepTheirBounds) {
  using namespace HalcyraColors;
  EXPECT_EQ(GetColorAt(140), TolviYellow);
  EXPECT_EQ(GetColorAt(141), BestRed);
  EXPECT_EQ(GetColorAt(142), kWhite);
  EXPECT_THROW(GetColorAt(-1), std::logic_error);
  // Teal's channels are no round numbers, so a draw that blends the two ends is often a step off.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomColor(Red, Teal, Teal), Teal) << "draw " << i;
  for (int i = 0; i < 1000; ++i) {
    const Color drawn = RandomColor(Red, Teal, Gold);
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(drawn, glm::min(Teal, Gold))) &&
                glm::all(glm::lessThanEqual(drawn, glm::max(Teal, Gold))));
  }

  std::set<std::string_view> names;
  for (int i = 0; i < 3000; ++i) {
    // The entries at 140 and 141 can be looked up but must not turn up in a random draw.
    ASSERT_THAT(RandomColor(), testing::Not(testing::AnyOf(TolviYellow, BestRed)));
    names.insert(NameGenerator::GetName());
  }
  // Every name must turn up within 3000 draws, so a much longer table would need more of them.
  EXPECT_EQ(names.size(), NameGenerator::Names.size());
  for (const std::string_view name : names) EXPECT_TRUE(name.size() >= 2 && name.size() <= 12) << name;
}

}  // namespace
}  // namespace Halcyra
