#include "hosts/native/StillCameras.h"

namespace Halcyra {
namespace {

class StillStream final : public CameraStream {
 public:
  explicit StillStream(CameraFrame frame) : frame(frame) {}

  CameraFrame Latest() override { return frame; }

 private:
  CameraFrame frame;
};

}  // namespace

void StillCameras::SetPicture(int width, int height, std::vector<uint8_t> pixels) {
  picture = std::move(pixels);
  frame = {width, height, 0, frame.serial + 1, picture};
}

std::vector<CameraDevice> StillCameras::Devices() {
  if (picture.empty()) return {};
  return {{"Still picture", false}};
}

std::unique_ptr<CameraStream> StillCameras::Open(const CameraDevice& /*device*/, int /*width*/, int /*height*/) {
  return std::make_unique<StillStream>(frame);
}

}  // namespace Halcyra
