/*
 * Opens the camera on Play rather than on construction, and takes a new id each time, so that a
 * renderer's caches can tell the new stream from the last.
 */
#include "engine/render/CameraTexture.h"

#include <utility>

#include "engine/platform/Platform.h"

namespace Halcyra {

CameraTexture::CameraTexture(CameraDevice device, int width, int height)
    : device(std::move(device)), wishedWidth(width), wishedHeight(height) {}

void CameraTexture::Play() {
  if (IsPlaying()) return;
  stream = Platform::Current().cameras.Open(device, wishedWidth, wishedHeight);
  id = NewAssetId();
}

}  // namespace Halcyra
