#pragma once

#include "engine/platform/Cameras.h"
#include "engine/render/Texture.h"

namespace Halcyra {

// The live picture of a camera, for a RawImage. The camera is held only while it plays.
class CameraTexture final : public Texture {
 public:
  // The size is a wish.
  CameraTexture(CameraDevice device, int width, int height);

  void Play();
  void Stop();
  bool IsPlaying() const;

  // Both are 0 until the first picture has come.
  int Width() const;
  int Height() const;
  // Degrees clockwise by which the picture must be turned to stand upright.
  int VideoRotationAngle() const;
};

}  // namespace Halcyra
