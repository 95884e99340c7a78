/*
 * Checks how the live camera picture reaches a screen's background, with a fake host that supplies
 * pictures of a chosen size. LiveCamera is bound to one view at a time, and each toggle starts or
 * stops the picture, shows or hides the view and swaps the button's sprite. The size of the
 * picture is only known once a frame has been stepped, so the checks on fitting follow a Step.
 * PhoneCamera is tested on a view of its own.
 */
#include "engine/render/CameraTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/play/device/LiveCamera.h"
#include "game/play/device/PhoneCamera.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

class LiveCameraTest : public EngineTest {
 protected:
  // The object is declared first because the image and the fitter are added to it. The button sits
  // on a separate root, so hiding the view leaves it alone.
  struct View {
    SceneObject& object = MakeRoot().AddChild("View");
    RawImage& image = object.Add<RawImage>();
    AspectFitter& fitter = object.Add<AspectFitter>();
    Image& button = MakeRoot().Add<Image>();
  };

  LiveCameraTest() {
    camera.btnOn = &on;
    camera.btnOff = &off;
    Bind(view);
    Step();
  }

  void Bind(const View& target) { camera.SetLiveBackground(target.image, target.fitter, target.button); }
  void GiveCamera(int width, int height) { host.cameras.SetPicture(width, height, {0, 0, 0, 0}); }

  void ExpectStopped() {
    EXPECT_FALSE(view.object.IsActiveSelf());
    EXPECT_EQ(view.image.color, kBlack);
    EXPECT_EQ(view.button.sprite, &off);
  }

  const Sprite on{};
  const Sprite off{};
  View view;
  LiveCamera& camera = MakeRoot().Add<LiveCamera>();
};

TEST_F(LiveCameraTest, FitsThePictureToTheScreen) {
  GiveCamera(1280, 720);
  camera.ToggleCam();
  Screen::Current().Resize({1080, 2340});
  Step();
  EXPECT_EQ(view.image.color, kWhite);
  EXPECT_FLOAT_EQ(view.fitter.aspectRatio, 1280.0f / 720);
  // On an upright screen the scale is the picture's height over its width, 720 / 1280 = 0.5625,
  // whatever the screen's own size.
  EXPECT_FLOAT_EQ(view.object.LocalScale().x, 720.0f / 1280);

  Screen::Current().Resize({750, 1000});
  Step();
  EXPECT_FLOAT_EQ(view.object.LocalScale().x, 720.0f / 1280) << "every upright screen is fitted by its height";

  Screen::Current().Resize({1500, 1000});
  Step();
  // On a wide screen the scale is the screen's own ratio, 1500 / 1000.
  EXPECT_FLOAT_EQ(view.object.LocalScale().x, 1.5f);
}

TEST_F(LiveCameraTest, OneTextureServesOneScreenAfterAnother) {
  GiveCamera(1280, 720);
  camera.ToggleCam();
  EXPECT_EQ(view.button.sprite, &on);
  const auto texture = view.image.texture;
  // Stops the camera before another view is bound. The next start must reuse the same texture and
  // leave none on the old view.
  camera.ToggleCam();

  const View next;
  Bind(next);
  camera.ToggleCam();
  EXPECT_EQ(next.image.texture, texture);
  EXPECT_EQ(view.image.texture, nullptr);
  EXPECT_FALSE(view.object.IsActiveSelf());
}

TEST_F(LiveCameraTest, WithoutACameraTheViewTurnsBlackAndEachPressTriesAgain) {
  // The second press must be a new attempt and not a switch-off, so the view stays active and
  // black both times.
  for (int press = 0; press < 2; ++press) {
    camera.ToggleCam();
    Step();
    EXPECT_TRUE(view.object.IsActiveSelf());
    EXPECT_EQ(view.image.color, kBlack);
    EXPECT_EQ(view.image.texture, nullptr);
    EXPECT_EQ(view.button.sprite, &off);
  }

  GiveCamera(1280, 720);
  camera.ToggleCam();
  Step();
  EXPECT_EQ(view.image.color, kWhite);
  EXPECT_EQ(view.button.sprite, &on);
  camera.StopCamera();
  EXPECT_FALSE(view.object.IsActiveSelf());
}

TEST_F(LiveCameraTest, WaitsUnfittedForTheFirstPictureAndGivesUpWhenRefused) {
  GiveCamera(0, 0);
  camera.ToggleCam();
  Step();
  EXPECT_EQ(view.button.sprite, &on);
  // A size of 0 by 0 gives no ratio to fit by, so the fitter and the scale keep their starting
  // values.
  EXPECT_EQ(view.fitter.aspectRatio, 1);
  EXPECT_EQ(view.object.LocalScale(), Vec3(1));

  host.cameras.SetPicture(0, 0, {});
  Step();
  ExpectStopped();
}

TEST_F(LiveCameraTest, ThePhoneCameraPlaysWhileEnabledAndKeepsItsPictureWithoutAFrontCamera) {
  GiveCamera(1280, 720);
  const View own;
  auto& phone = MakeRoot().Add<PhoneCamera>();
  phone.background = own.image;
  phone.fit = own.fitter;
  Step();
  const auto texture = std::dynamic_pointer_cast<CameraTexture>(own.image.texture);
  ASSERT_TRUE(texture && texture->IsPlaying());

  phone.SetEnabled(false);
  EXPECT_FALSE(texture->IsPlaying());
  phone.SetEnabled(true);
  EXPECT_TRUE(texture->IsPlaying());

  // With no front camera to change to, the texture stays the same, but the view ends upside down,
  // with its up vector pointing at -1.
  phone.ToggleCam();
  Step();
  EXPECT_EQ(own.image.texture, texture);
  EXPECT_NEAR(own.object.Up().y, -1, 1e-5f);
}

}  // namespace
}  // namespace Halcyra
