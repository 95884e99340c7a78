#pragma once

#include <memory>

#include "engine/platform/Cameras.h"
#include "engine/render/LiveTexture.h"

namespace Halcyra {

// The live picture of a camera, for a RawImage. The camera is held only while it plays.
class CameraTexture final : public LiveTexture {
 public:
  // The size is a wish.
  CameraTexture(CameraDevice device, int width, int height);

  void Play();
  void Stop() { stream.reset(); }
  bool IsPlaying() const { return stream != nullptr; }

  // Both are 0 until the first picture has come.
  int Width() const { return Latest().width; }
  int Height() const { return Latest().height; }
  // Degrees clockwise by which the picture must be turned to stand upright.
  int VideoRotationAngle() const { return Latest().rotation; }

  CameraFrame Latest() const override { return stream ? stream->Latest() : CameraFrame{}; }

 private:
  CameraDevice device;
  int wishedWidth;
  int wishedHeight;
  std::unique_ptr<CameraStream> stream;
};

}  // namespace Halcyra
