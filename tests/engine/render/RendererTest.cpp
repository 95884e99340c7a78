/*
 * Renders small interfaces off screen and checks the resulting pixels, and in places the number of
 * draw calls. A test adds images, text, models or lamps to the canvas, calls Draw, which copies
 * the view's pixels into picture, and then probes single points through At. At reads the last
 * picture, so a change shows only after another Draw. Points are given in canvas units with y
 * upwards, and a smaller z is nearer to the viewer.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/CameraTexture.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hosts/headless/OffscreenView.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

constexpr Extent kPixels{300, 480};  // Wider than the canvas.
constexpr Vec2 kEverything{2000, 3000};
constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);

// Alpha is ignored, and the tolerance of 0.02 is about 5 steps of 255.
MATCHER_P(Shows, color, "") { return glm::distance(Vec3(arg), Vec3(color)) < 0.02f; }

class RendererTest : public HostTest {
 protected:
  void SetUp() override { Launch(); }

  void Launch() {
    // Ends any earlier run and begins a new one, so the canvas has to be built again below.
    engine.emplace(host.GetPlatform());
    Screen::Current().Resize(kPixels);
    canvas = GameWorld().Build("Canvas", nullptr, [](SceneObject& root) { Canvas::AddTo(root, 0); });
  }

  template <typename T>
  T& Add(Vec2 size, Vec3 position = Vec3(0), SceneObject* parent = nullptr) {
    SceneObject& object = (parent ? *parent : *canvas).AddChild("Thing");
    object.SetSizeDelta(size);
    object.SetLocalPosition(position);
    return object.Add<T>();
  }

  Image& AddPlain(Color color, Vec2 size, Vec3 position = Vec3(0), SceneObject* parent = nullptr) {
    auto& image = Add<Image>(size, position, parent);
    image.color = color;
    return image;
  }

  // Returns the loaded asset and not the copy built from it, so a change to its shared materials
  // reaches the copies.
  Model& AddModel(std::string_view path, Vec2 position = Vec2(0)) {
    SceneObject& holder = canvas->AddChild("Model");
    holder.SetLocalPosition({position, -1250});
    Model& model = Assets::Current().GetModel(path);
    model.BuildUnder(holder);
    return model;
  }

  void Draw() {
    view.Draw(*engine);
    picture = view.Pixels();
  }

  // In canvas units.
  Color At(float x, float y) const {
    const Extent pixel = Screen::Current().WorldToPixel(Vec2(x, y) * kWorldUnitsPerCanvasUnit);
    // Screen pixels count from the bottom and picture rows from the top, hence the flip.
    return Color(picture.At(pixel.x, kPixels.y - 1 - pixel.y)) / 255.0f;
  }

  // The box around all that is not black, in canvas units.
  Rect Ink() const {
    Rect ink = Rect::Nowhere();
    for (int y = -950; y < 950; y += 4) {
      for (int x = -530; x < 530; x += 4) {
        const Vec2 point(x, y);
        if (At(point.x, point.y).r > 0.3f) ink.Include(point);
      }
    }
    return ink;
  }

  OffscreenView view{kPixels.x, kPixels.y};
  std::optional<Engine> engine;
  Handle<SceneObject> canvas;
  Bitmap picture;
};

TEST_F(RendererTest, BlendsClipsFillsAndLetterboxes) {
  AddPlain(kBlue, kEverything);
  auto& group = Add<OpacityGroup>({200, 200}, {0, 600, 0});
  group.alpha = 0.5f;
  // The red square is larger than the group and turned, so the clip alone gives the edge at x =
  // 100: half red over blue at 90, plain blue at 110.
  group.Owner().Add<Clip>();
  AddPlain(kRed, {600, 600}, Vec3(0), &group.Owner()).Owner().SetLocalRotation(FromEuler({0, 0, 30}));
  AddPlain(kRed, {200, 200}).isAdditive = true;
  Image& gauge = AddPlain(kGreen, {200, 400}, {0, -600, 0});
  // The gauge spans -800 to -400, and a quarter of its 400 units from the top ends at -500,
  // between the two points probed.
  gauge.fill = Image::Fill::FromTop;
  gauge.fillAmount = 0.25f;
  Draw();

  EXPECT_THAT(At(90, 690), Shows(Vec3(0.5f, 0, 0.5f)));
  EXPECT_THAT(At(110, 600), Shows(kBlue));
  EXPECT_THAT(At(0, 0), Shows(kRed + kBlue));
  EXPECT_THAT(At(0, -490), Shows(kGreen));
  EXPECT_THAT(At(0, -510), Shows(kBlue));
  // Beside the canvas even the oversized blue plate must not paint.
  EXPECT_THAT(At(560, 0), Shows(kBlack));
}

TEST_F(RendererTest, SlicedBordersKeepTheirWidthAndStandUpright) {
  const Sprite sprite{.size = Vec2(120), .border = {40, 40, 40, 40}, .loadPixels = [] {
                        Bitmap bitmap(Extent(120), Pixel(0, 0, 255, 255));
                        // The top third of the sprite is red, and the red border must stay 40
                        // units high on the 800-unit image, from 360 to 400. Plain stretching
                        // would carry the red down to about 133 and colour the point at 290.
                        std::fill_n(bitmap.pixels.begin(), 120 * 40, Pixel(255, 0, 0, 255));
                        return bitmap;
                      }};
  Add<Image>({800, 800}).sprite = &sprite;
  Draw();
  EXPECT_THAT(At(0, 370), Shows(kRed));
  EXPECT_THAT(At(0, 290), Shows(kBlue));
  EXPECT_THAT(At(-395, -395), Shows(kBlue));
}

TEST_F(RendererTest, TextIsCentredAndNeverLeavesItsRectangle) {
  constexpr Vec2 kRoom{600, 300};
  auto& text = Add<Text>(kRoom);
  text.size = 100;
  text.outlineWidth = 8;
  text.outlineColor = kRed;
  // At size 100, six lines cannot fit into a height of 300, so the text must shrink to pass.
  const std::pair<const char*, int> linesOf[] = {
      {"HI", 1}, {"HI\nHI", 2}, {"ONE TWO THREE FOUR", 2}, {"UNINTERRUPTEDNESS", 1}, {"A\nB\nC\nD\nE\nF", 6}};
  for (const auto& [words, lines] : linesOf) {
    SCOPED_TRACE(words);
    text.text = words;
    Draw();
    const Rect ink = Ink();
    EXPECT_TRUE((Rect{-kRoom / 2.0f, kRoom / 2.0f}.Covers(ink)));
    EXPECT_LT(glm::length(ink.Centre()), 10);
    // One line stays no taller than the font size; wrapped or broken text is taller, even after
    // shrinking.
    EXPECT_EQ(ink.Size().y > text.size, lines > 1);
  }
}

TEST_F(RendererTest, MeshesTakeTheirPlaceInTheInterfaceAndHideWhatIsBehindThem) {
  AddPlain(kBlue, kEverything);
  AddModel("models/vapes/breeze.glb", {0, 350});
  // The model sits at depth -1250: this bar lies behind it and shows only at its sides, the next
  // lies before it.
  AddPlain(kRed, {900, 100}, {0, 0, -500}).isInModel = true;
  AddPlain(kRed, {900, 100}, {0, 150, -2000}).isInModel = true;
  // Not in the model's depth, so it covers the mesh just by coming later.
  AddPlain(kGreen, {900, 100}, {0, -150, 0});
  Draw();
  EXPECT_THAT(At(0, 0), testing::Not(testing::AnyOf(Shows(kRed), Shows(kBlue))));
  EXPECT_THAT(At(420, 0), Shows(kRed));
  EXPECT_THAT(At(0, -150), Shows(kGreen));
  EXPECT_GT(At(0, 150).r, 0.99f);

  AddPlain(kGreen, kEverything);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kGreen));
  EXPECT_EQ(view.DrawCalls(), 1) << "what an opaque screen covers costs nothing";
}

TEST_F(RendererTest, SmokeLiesBeforeOrBehindAModel) {
  AddModel("models/vapes/breeze.glb", {0, 350});
  for (const float depth : {-600.0f, -1400.0f}) {
    auto& smoke = Add<ParticleEmitter>({}, {0, 0, depth});
    smoke.settings = {.burst = 30, .size = {1200, 1200}, .startColor = Color(2, 0, 0, 1)};
    smoke.Play();
    Step();
    Draw();
    EXPECT_THAT(At(420, 0), Shows(kRed));
    // Both smokes show beside the model, but only the one at -1400 may cover it.
    EXPECT_EQ(testing::Value(At(0, 0), Shows(kRed)), depth < -1250);
  }
}

TEST_F(RendererTest, LampsLightAMeshAndEmissionGlowsBeyondIt) {
  Model& saber = AddModel("models/sabers/cadet.glb");
  const auto shine = [&](Color color) {
    for (const char* name : {"BladeCore", "BladeHalo", "HiltGlow"}) {
      saber.SharedMaterial(name).SetColor("_EmissionColor", color);
    }
    Draw();
  };
  shine(kBlack);
  // Dark without emission, so the red found here later comes from the glow.
  EXPECT_THAT(At(110, 300), Shows(kBlack));

  const Color unlit = At(0, -560);
  Add<Light>({}).intensity = 4;
  Draw();
  EXPECT_GT(At(0, -560).b, unlit.b + 0.03f);

  shine(kRed * 45.0f);
  // Emission of 45 overloads the blade to white, while its surroundings stay pure red.
  EXPECT_THAT(At(0, 300), Shows(kWhite));
  EXPECT_GT(At(110, 300).r, 0.05f);
  EXPECT_LT(At(110, 300).g, 0.01f);
}

TEST_F(RendererTest, CopiesOfAMeshShareACallAndAreRedrawnOnlyWhenOneChanges) {
  AddModel("models/shells/rifle.glb");
  Draw();
  const int callsForOne = view.DrawCalls();
  for (int i = 1; i <= 20; ++i) AddModel("models/shells/rifle.glb", Vec2(20 * i));
  Draw();
  // Twenty-one copies cost as many calls as one.
  EXPECT_EQ(view.DrawCalls(), callsForOne);
  EXPECT_THAT(At(400, 400), testing::Not(Shows(kBlack)));

  // The last copy stands at 20 * 20 = 400 and is the only one to reach the point, which goes black
  // when it leaves.
  canvas->Child(20).SetAnchoredX(-400);
  Draw();
  EXPECT_THAT(At(400, 400), Shows(kBlack));
  const Bitmap moved = picture;
  // Nothing has changed, so the same picture must come from fewer calls.
  Draw();
  EXPECT_LT(view.DrawCalls(), callsForOne);
  EXPECT_TRUE(picture.pixels == moved.pixels);
}

// A still mesh keeps its resolved picture, and the sprites among it are drawn apart, the large soft ones coarsely: the
// picture must be the one that a moving mesh gives, which has them all drawn onto it.
TEST_F(RendererTest, SpritesAmongAStillMeshLookAsAmongAMovingOne) {
  constexpr int kGlowTexels = 128;
  constexpr float kSpread = 16;
  const Sprite glow{.size = Vec2(kGlowTexels), .loadPixels = [] {
                      Bitmap bitmap{Extent(kGlowTexels)};
                      for (int y = 0; y < kGlowTexels; ++y) {
                        for (int x = 0; x < kGlowTexels; ++x) {
                          const float r = glm::length(Vec2(x, y) + 0.5f - kGlowTexels / 2.0f);
                          // A soft round spot measured from texel centres: 255 at the middle, 155
                          // at 16 texels, and 0 before the edge at 64. Adding 0.5 makes the cut to
                          // a byte round to the nearest.
                          bitmap.At(x, y) = Pixel(255.0f * std::exp(-r * r / (2 * kSpread * kSpread)) + 0.5f);
                        }
                      }
                      return bitmap;
                    }};
  AddModel("models/vapes/breeze.glb", {0, 350});
  const auto addLight = [&](Color color, float depth) -> Image& {
    Image& light = AddPlain(color, {1400, 1400}, {0, 0, depth});
    light.sprite = &glow;
    light.isAdditive = light.isInModel = true;
    return light;
  };
  addLight(kRed, -2000);
  AddPlain(kGreen, {300, 300}, {0, 400, -2000}).isInModel = true;
  Image& behind = addLight(kBlue, -500);
  Draw();
  // The mesh is new in this first picture and counts as moving; in the next it is still.
  const Bitmap moving = picture;
  Draw();
  std::vector<float> steps;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    // Subtracted as floats, since bytes would wrap below zero.
    const Vec4 difference = glm::abs(Vec4(picture.pixels[i]) - Vec4(moving.pixels[i]));
    steps.push_back(std::max({difference.r, difference.g, difference.b}));
  }
  // Only along the mesh's outline may the coarse depths let a little more or less light through.
  std::sort(steps.begin(), steps.end());
  // Of 144,000 pixels about 1,440 may differ by more than 4 steps.
  EXPECT_LE(steps[steps.size() * 99 / 100], 4);
  EXPECT_GT(At(0, 0).r, 0.5f) << "the light before the mesh shows";
  EXPECT_GT(At(300, 0).b, 0.15f);
  EXPECT_GT(At(0, 400).g, 0.99f);
  const Color lit = At(0, 0);
  behind.color = kBlack;
  Draw();
  EXPECT_THAT(lit, Shows(At(0, 0))) << "the light behind the mesh is hidden by it";
}

// A GPU that draws in memory gets the backdrop before the meshes, and has less of their layer emptied each frame. The
// picture must be the same as a tiled GPU's, also where the sprites among the meshes reached out and have gone.
TEST_F(RendererTest, AGpuThatDrawsInMemoryDrawsTheSamePicture) {
  OffscreenView inMemory{kPixels.x, kPixels.y, Renderer::Gpu::InMemory};
  AddPlain(kBlue, kEverything);
  Model& saber = AddModel("models/sabers/cadet.glb");
  for (const char* name : {"BladeCore", "BladeHalo", "HiltGlow"}) {
    saber.SharedMaterial(name).SetColor("_EmissionColor", kRed * 45.0f);
  }
  SceneObject& holder = canvas->Child(1);
  Image& spark = AddPlain(kGreen, {300, 300}, {300, 800, -500});
  spark.isInModel = true;
  AddPlain(WithAlpha(kWhite, 0.3f), kEverything);

  const std::pair<Vec2, bool> steps[] = {{{0, 0}, true}, {{-200, 0}, true}, {{-100, -400}, false}, {{0, 0}, false}};
  for (const auto& [sparkPlace, isLit] : steps) {
    SCOPED_TRACE(testing::Message() << sparkPlace.x << ", " << sparkPlace.y);
    // Moves the mesh each time, so that it is never kept as a still one.
    holder.SetAnchoredX(holder.AnchoredPosition().x + 40);
    spark.Owner().SetLocalPosition({Vec2(300, 800) + sparkPlace, -500});
    spark.Owner().SetActive(isLit);
    Draw();
    inMemory.Draw(*engine);
    EXPECT_TRUE(inMemory.Pixels().pixels == picture.pixels);
  }
  // Blue under white at 0.3 gives (0.3, 0.3, 1), with no green left over.
  EXPECT_THAT(At(300, 800), Shows(kBlue * 0.7f + kWhite * 0.3f)) << "the spark has gone";
}

// Meshes that come to rest are kept, and what moves among them is tested against their kept depths.
TEST_F(RendererTest, AGpuThatDrawsInMemoryHidesSpritesBehindMeshesThatCameToRest) {
  OffscreenView inMemory{kPixels.x, kPixels.y, Renderer::Gpu::InMemory};
  AddPlain(kBlue, kEverything);
  AddModel("models/tips/bell.glb", {0, -300});
  SceneObject& holder = canvas->Child(1);
  holder.SetLocalScale(Vec3(5));
  Image& bar = AddPlain(kRed, {900, 100}, {0, 0, -500});
  bar.isInModel = true;

  // The mesh moves in two frames, then rests in two. The bar appears only once it rests, and then
  // shifts, so it meets the kept depths in two places.
  const std::tuple<bool, float, bool> steps[] = {
      {true, 0, false}, {true, 0, false}, {false, 0, true}, {false, -200, true}};
  for (const auto& [moves, barHeight, isShown] : steps) {
    SCOPED_TRACE(testing::Message() << moves << ", " << barHeight);
    if (moves) holder.SetAnchoredX(holder.AnchoredPosition().x + 40);
    bar.Owner().SetLocalPosition({0, barHeight, -500});
    bar.Owner().SetActive(isShown);
    Draw();
    inMemory.Draw(*engine);
    EXPECT_TRUE(inMemory.Pixels().pixels == picture.pixels);
  }
  EXPECT_THAT(At(0, -200), testing::Not(Shows(kRed))) << "the mesh hides the bar";
  EXPECT_THAT(At(420, -200), Shows(kRed));
}

TEST_F(RendererTest, EachRunSeesItsOwnCameraPicture) {
  for (const uint8_t red : {0, 255}) {
    // One pixel wide and two high, upper pixel first: the probes at 190 and -190 see that it is
    // not turned over.
    host.cameras.SetPicture(1, 2, {red, 255, 0, 255, 0, 0, 255, 255});
    Launch();
    const auto camera = std::make_shared<CameraTexture>(host.cameras.Devices().at(0), 1, 2);
    Add<RawImage>({400, 400}).texture = camera;
    camera->Play();
    Draw();
    // Whole-number division is enough, as red is just 0 or 255.
    EXPECT_THAT(At(0, 190), Shows(Vec3(red / 255, 1, 0)));
    EXPECT_THAT(At(0, -190), Shows(kBlue));
    engine.reset();
  }
}

TEST_F(RendererTest, AFullAtlasMakesRoomWithoutAWrongPicture) {
  const auto solid = [](Pixel pixel) {
    return Sprite{.size = Vec2(900), .loadPixels = [pixel] { return Bitmap(Extent(900), pixel); }};
  };
  const Sprite lasting = solid({0, 255, 0, 255});
  // Drawn in every round while 17 others pass, so it must keep or regain its place in the atlas.
  Add<Image>({100, 100}, {0, 800, 0}).sprite = &lasting;
  auto& image = Add<Image>({4000, 4000}, {0, -2000, 0});
  for (int red = 0; red < 255; red += 15) {
    // A new sprite each round, possibly at the address of the last; its own red must show all the
    // same.
    const Sprite passing = solid(Pixel(red, 0, 0, 255));
    image.sprite = &passing;
    Draw();
    EXPECT_THAT(At(0, -100), Shows(Vec3(red, 0, 0) / 255.0f));
    EXPECT_THAT(At(0, 800), Shows(kGreen));
  }
}

}  // namespace
}  // namespace Halcyra
