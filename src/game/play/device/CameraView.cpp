#include "game/play/device/CameraView.h"

#include "engine/core/Screen.h"
#include "engine/render/CameraTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/RawImage.h"

namespace Halcyra::CameraView {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

std::shared_ptr<CameraTexture> MakeTexture(const CameraDevice& device) {
  const glm::ivec2 screen = Screen::Current().PixelSize();
  return std::make_shared<CameraTexture>(device, screen.x, screen.y);
}

bool HasPicture(const CameraTexture* texture) { return texture && texture->Width() > 0 && texture->Height() > 0; }

void Fit(RawImage& view, AspectFitter& fitter, const CameraTexture* texture, bool isMirrored) {
  view.color = HasPicture(texture) ? kWhite : kBlack;
  if (!HasPicture(texture)) return;

  const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  fitter.aspectRatio = ratio;

  // The fitter sizes the picture as it lies on the sensor. Stood upright, its width spans the screen's height;
  // on a screen that is wider than tall, its height spans the screen's width instead.
  const Vec2 screen = Screen::Current().PixelSize();
  const float sizeFitWidth = screen.y * ratio;
  const float scaleFitWidthWithScreenHeight = screen.y / sizeFitWidth;
  const float sizeFitHeight = sizeFitWidth / ratio;
  const float scaleFitHeightWithScreenWidth = screen.x / sizeFitHeight;
  const bool isScreenWide = scaleFitHeightWithScreenWidth >= 1;
  view.Owner().SetLocalScale(isScreenWide ? scaleFitHeightWithScreenWidth : scaleFitWidthWithScreenHeight);

  const auto orient = static_cast<float>(-texture->VideoRotationAngle());
  view.Owner().SetLocalRotation(FromEuler(isMirrored ? Vec3(kHalfTurn, 0, -orient) : Vec3(0, 0, orient)));
}

}  // namespace Halcyra::CameraView
