/*
 * Serves one fixed picture as a camera. Each new picture takes the next serial number, and an
 * opened stream keeps answering with the frame it was opened with.
 */
#include "hosts/native/StillCameras.h"

#include "engine/render/Bitmap.h"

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

void StillCameras::SetUprightPicture(const Bitmap& upright) {
  std::vector<uint8_t> sideways;
  sideways.reserve(upright.pixels.size() * sizeof(Pixel));
  // Columns from the right become rows from the top, a quarter turn anticlockwise: 2 wide by 3
  // high goes out as 3 by 2, its first row being column x = 1.
  for (int x = upright.size.x - 1; x >= 0; --x) {
    for (int y = 0; y < upright.size.y; ++y) {
      const Pixel& pixel = upright.At(x, y);
      sideways.insert(sideways.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
  }
  SetPicture(upright.size.y, upright.size.x, std::move(sideways));
  // Comes after SetPicture, which resets the rotation to 0.
  frame.rotation = kSensorRotation;
}

std::vector<CameraDevice> StillCameras::Devices() {
  if (picture.empty()) return {};
  return {{"Still picture", false}};
}

std::unique_ptr<CameraStream> StillCameras::Open(const CameraDevice& /*device*/, int /*width*/, int /*height*/) {
  return std::make_unique<StillStream>(frame);
}

}  // namespace Halcyra
