#pragma once

#include <utility>

#include "engine/platform/Cameras.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// The rear camera of page/camera.js. It is listed until it proves to be missing or refused.
class WebCameras final : public Cameras {
 public:
  explicit WebCameras(PageValue camera) : camera(std::move(camera)) {}

  std::vector<CameraDevice> Devices() override;
  std::unique_ptr<CameraStream> Open(const CameraDevice& device, int width, int height) override;

 private:
  PageValue camera;
};

}  // namespace Halcyra
