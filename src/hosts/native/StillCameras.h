#pragma once

#include "engine/platform/Cameras.h"

namespace Halcyra {

struct Bitmap;

// A rear camera that always sees one picture. Without a picture there is no camera device.
class StillCameras final : public Cameras {
 public:
  // RGBA, top row first. Not while a stream is open.
  void SetPicture(int width, int height, std::vector<uint8_t> pixels);
  // Delivers it as a phone's sensor would, so that it stands upright and fills the screen behind play.
  void SetUprightPicture(const Bitmap& upright);

  std::vector<CameraDevice> Devices() override;
  std::unique_ptr<CameraStream> Open(const CameraDevice& device, int width, int height) override;

 private:
  std::vector<uint8_t> picture;
  CameraFrame frame;
};

}  // namespace Halcyra
