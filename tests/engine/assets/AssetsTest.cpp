/*
 * Checks what assets give when they load and how they fail. Most failures are staged by putting
 * other bytes for a path into host.assets.patches, after which the error has to name that file.
 * The patch must be in place before the step that reads the file, so the order of the lines
 * matters in these tests.
 */
#include "engine/assets/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kTank = "models/tanks/classic.glb";

class AssetsTest : public EngineTest {
 protected:
  Assets& assets = Assets::Current();
};

TEST_F(AssetsTest, ABadFileIsNamed) {
  const std::string picture = assets.ReadFile("sprites/coin.png");
  const std::string model = assets.ReadFile(kTank);
  // No bytes at all stand for a file that is not there. The fourth case is a sound picture under a
  // model's extension, and the last is a model cut in half.
  const std::pair<std::string, std::optional<std::string>> cases[] = {{"gone.png", {}},
                                                                      {"text.png", "text"},
                                                                      {"text.ogg", "text"},
                                                                      {"picture.glb", picture},
                                                                      {"short.glb", model.substr(0, model.size() / 2)}};
  for (const auto& [path, bytes] : cases) {
    host.assets.patches[path] = bytes;
    EXPECT_THAT([&path = path] { Assets::Current().Preload(path); },
                ThrowsMessage<std::runtime_error>(HasSubstr(path)));
  }
}

TEST_F(AssetsTest, AJpegWithTooManyHuffmanCodesNeverReachesTheDecoder) {
  std::string bytes = assets.ReadFile("backgrounds/lobby.jpg");
  // In a JPEG, FF C4 opens a Huffman table. Two bytes of length and one that identifies the table
  // follow, so the 16 counts of codes begin at +5. With 255 in each they claim 4080 codes, while a
  // table has at most 256.
  bytes.replace(bytes.find("\xFF\xC4") + 5, 16, 16, '\xFF');
  host.assets.patches["codes.jpg"] = bytes;
  EXPECT_THAT([this] { assets.GetSprite("codes.jpg"); }, ThrowsMessage<std::runtime_error>(HasSubstr("codes.jpg")));
}

TEST_F(AssetsTest, PixelsAreDecodedOnlyWhenAskedFor) {
  const Sprite* sprite = assets.GetSprite("sprites/coin.png");
  EXPECT_EQ(sprite->size, Vec2(128));
  // The file is cut short only once the sprite exists, so the error shows that loadPixels goes
  // back to the file when it is called.
  host.assets.patches["sprites/coin.png"] = assets.ReadFile("sprites/coin.png").substr(0, 1000);
  EXPECT_THAT(sprite->loadPixels, ThrowsMessage<std::runtime_error>(HasSubstr("coin.png")));
}

TEST_F(AssetsTest, AMutatedModelLoadsOrIsRefused) {
  constexpr size_t kDescriptionBytes = 1500;
  const std::string original = assets.ReadFile("models/shells/pistol.glb");
  // A fixed seed makes the same mutants on each run, so a failure can be repeated.
  Random random(1);
  int refusals = 0;
  for (int i = 0; i < 1000; ++i) {
    std::string bytes = original;
    // Takes the first digit at or after a random place near the start, and puts a random digit
    // there. The file keeps its length, and the digit may happen to stay the same.
    bytes[bytes.find_first_of("0123456789", random.Index(kDescriptionBytes))] =
        static_cast<char>('0' + random.Index(10));
    host.assets.patches["mutant.glb"] = bytes;
    std::optional<Model> model;
    SceneObject& holder = MakeRoot();
    try {
      model.emplace("mutant.glb").BuildUnder(holder);
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("mutant.glb"));
      ++refusals;
    }
    // This also clears away whatever a refused model had already built, while the model itself is
    // still alive.
    holder.DestroyNow();
  }
  // Guards against mutations that never do any harm, with which the loop would prove little.
  EXPECT_GT(refusals, 0);
}

TEST_F(AssetsTest, AModelArrivesInTheEnginesSpace) {
  SceneObject& tank = MakeRoot();
  Model& model = assets.GetModel(kTank);
  model.BuildUnder(tank);
  EXPECT_LT(model.Node(tank, "Gauge").Position().z, 0) << "the gauge faces the viewer";
  EXPECT_NEAR(model.Node(tank, "Juice").Forward().y, 1, 1e-4) << "the juice rises";
  EXPECT_THAT([&] { model.Node(tank, "Spout"); }, ThrowsMessage<std::runtime_error>(HasSubstr(kTank)));
  EXPECT_NEAR(assets.GetModel("models/guns/smg.glb").Animation("Reload").length, 1.3, 1e-4);
}

TEST_F(AssetsTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  constexpr Color kGlow{90.5f, 45, 0, 90.5f};
  SceneObject& tank = MakeRoot();
  Model& model = assets.GetModel(kTank);
  model.BuildUnder(tank);
  Material& shared = model.SharedMaterial("Juice");
  shared.SetColor("_EmissionColor", kGlow);

  auto& renderer = model.Node(tank, "Juice").Get<MeshRenderer>();
  // The glow was set on the shared material before the renderer was first asked for its own, which
  // has to start out with it.
  EXPECT_EQ(renderer.OwnMaterial().GetColor("_EmissionColor"), kGlow);
  renderer.OwnMaterial().SetColor("_EmissionColor", kBlack);
  EXPECT_EQ(shared.GetColor("_EmissionColor"), kGlow);
  EXPECT_THROW(renderer.OwnMaterial(9), std::logic_error);
  EXPECT_THROW(shared.GetColor("_Colour"), std::logic_error);
}

using FontTest = HostTest;

TEST_F(FontTest, AFontThatWasCutShortStopsTheLaunch) {
  // The fixture here brings no engine of its own, so the font can be spoilt before the test
  // launches one.
  host.assets.patches["fonts/display.otf"] = host.assets.Read("fonts/display.otf")->substr(0, 2000);
  EXPECT_THAT([this] { Engine{host.GetPlatform()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("display.otf")));
}

}  // namespace
}  // namespace Halcyra
