/*
 * Checks a skeleton built from a small JSON rig: its pose and bent picture over time, its changes
 * of picture, the clock of its view and the errors for broken rigs. Load builds the skeleton, and
 * LimbAt poses it and deforms its only part, so that a test can compare plain vertices.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonView.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Skeleton.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

// A square of side 128 that stands on the origin. Its upper half bends with an arm, which rides on a sliding root.
constexpr const char* kRig = R"({
  "seconds": 4,
  "bones": [{"name": "root", "at": [0, 0]}, {"name": "arm", "parent": "root", "at": [0, 64]}],
  "parts": [{"name": "limb", "pictures": ["sprites/coin.png", "sprites/disc.png"], "at": [0, 0], "bone": "root",
             "bends": [{"bone": "arm", "from": [0, 32], "to": [0, 96]}]}],
  "tracks": [{"bone": "root", "channel": "x", "keys": [[1, 0], [3, 10]]},
             {"bone": "arm", "channel": "turn", "keys": [[1, 0], [3, 90]]},
             {"part": "limb", "keys": [[1, 1], [2, 0]]}]
})";

class SkeletonTest : public EngineTest {
 protected:
  static std::shared_ptr<const Skeleton> Load(std::string_view json = kRig) {
    return std::make_shared<Skeleton>(DataFile("rig.json", json).Root());
  }

  static std::vector<SpriteVertex> LimbAt(const Skeleton& skeleton, float time) {
    std::vector<Mat4> pose;
    std::vector<SpriteVertex> vertices;
    // Pose fills the matrices that Deform then reads, so it has to come first.
    skeleton.Pose(time, pose);
    skeleton.Parts().front().Deform(pose, vertices);
    return vertices;
  }
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndBendPicturesAcrossTheLoopsJoin) {
  // At 3 s the root has slid by 10 and the arm, at (10, 64), has turned by 90 degrees. The top
  // right corner lies (128, 64) from the arm, which turns into (-64, 128) and ends at (-54, 192).
  // Time 0 is halfway from the key at 3 s to the one at 1 s in the next loop of 4 s, hence a slide
  // of 5 and a turn of 45 degrees. Just before the join the pose must be the same, or the loop
  // would jump.
  const struct {
    float time;
    Vec2 bottomLeft, topRight;
  } cases[] = {
      {1, {0, 0}, {128, 128}},
      {3, {10, 0}, {-54, 192}},
      {0, {5, 0}, {50.25f, 199.76f}},
      {3.9999f, {5, 0}, {50.25f, 199.76f}},
  };
  const auto skeleton = Load();
  for (const auto& expected : cases) {
    const auto limb = LimbAt(*skeleton, expected.time);
    EXPECT_LT(glm::distance(limb.front().position, expected.bottomLeft), 0.05f) << expected.time;
    EXPECT_LT(glm::distance(limb.back().position, expected.topRight), 0.05f) << expected.time;
  }
}

TEST_F(SkeletonTest, APictureStaysUntilTheNextKey) {
  const auto skeleton = Load();
  const Skeleton::Part& limb = skeleton->Parts().front();
  // Before the first key, at 1 s, the picture of the last key still holds from the loop before.
  for (const float time : {0.0f, 0.99f, 2.0f}) EXPECT_EQ(limb.PictureAt(time), limb.pictures[0]) << time;
  for (const float time : {1.0f, 1.99f}) EXPECT_EQ(limb.PictureAt(time), limb.pictures[1]) << time;
}

TEST_F(SkeletonTest, AViewLoopsAndStartsAgainWhenGivenASkeleton) {
  const auto skeleton = Load();
  auto& view = MakeRoot().Add<SkeletonView>();
  Step();
  view.SetSkeleton(skeleton);
  // 5 s in a loop of 4 s leave 1 s.
  Wait(5);
  EXPECT_NEAR(view.LoopTime(), 1, 0.001f);
  view.SetSkeleton(skeleton);
  EXPECT_EQ(view.LoopTime(), 0);
}

TEST_F(SkeletonTest, ABrokenRigNamesItsFileAndField) {
  // Among these are a bone that is its own parent, a bend that ends at the height where it starts,
  // a key no later than the one before it, a key at the very end of the 4 s loop, and picture 2 of
  // a part that has only 0 and 1.
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* field;
  } cases[] = {
      {"/seconds", 0, "seconds"},
      {"/bones/1/parent", "arm", "bones[1].parent"},
      {"/bones/1/name", "root", "bones[1].name"},
      {"/parts/0/pictures/1", "sprites/logo.png", "parts[0].pictures[1]"},
      {"/parts/0/bends/0/to/1", 32, "parts[0].bends[0].to"},
      {"/tracks/0/bone", "tail", "tracks[0].bone"},
      {"/tracks/0/keys/1/0", 1, "tracks[0].keys[1]"},
      {"/tracks/0/keys/1/0", 4, "tracks[0].keys[1]"},
      {"/tracks/2/keys/0/1", 2, "tracks[2].keys[0][1]"},
  };
  for (const auto& broken : cases) {
    // Parsed afresh for each case, so that one broken value does not carry over into the next.
    auto rig = nlohmann::json::parse(kRig);
    rig[nlohmann::json::json_pointer(broken.pointer)] = broken.value;
    EXPECT_THAT([&] { Load(rig.dump()); }, testing::ThrowsMessage<std::runtime_error>(
                                               testing::StartsWith(std::string("rig.json: ") + broken.field + ':')));
  }
}

}  // namespace
}  // namespace Halcyra
