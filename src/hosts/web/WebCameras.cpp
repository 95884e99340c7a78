/*
 * Offers the page's camera as one rear device whose pictures come sideways. Open settles the size,
 * and the stream then asks the page for a picture at each Latest, repeating the last frame when
 * there is no new one.
 */
#include "hosts/web/WebCameras.h"

#include <algorithm>

namespace Halcyra {
namespace {

// Each picture is copied on its way to the texture, so it is kept to what a backdrop needs.
constexpr int kMaxPictureSide = 1280;
constexpr int kBytesPerPixel = 4;

class WebCameraStream final : public CameraStream {
 public:
  WebCameraStream(PageValue camera, int width, int height)
      : camera(std::move(camera)), width(width), height(height), pixels(width * height * kBytesPerPixel) {
    this->camera.call<void>("setView", true);
  }
  ~WebCameraStream() override { camera.call<void>("setView", false); }

  CameraFrame Latest() override {
    const auto picture = camera.call<PageValue>("takePicture", width, height);
    if (!picture.isNull()) {
      // The view lets the script write straight into `pixels`, which already has its full size.
      PageValue(emscripten::typed_memory_view(pixels.size(), pixels.data())).call<void>("set", picture);
      frame = {width, height, kSensorRotation, frame.serial + 1, pixels};
    }
    return frame;
  }

 private:
  PageValue camera;
  int width;
  int height;
  std::vector<uint8_t> pixels;
  CameraFrame frame;
};

}  // namespace

std::vector<CameraDevice> WebCameras::Devices() {
  if (!camera["isAvailable"].as<bool>()) return {};
  return {{.name = "rear"}};
}

std::unique_ptr<CameraStream> WebCameras::Open(const CameraDevice&, int width, int height) {
  // Counting the limit itself means that nothing is enlarged: 1920 by 1080 becomes 1280 by 720,
  // while 640 by 480 stays.
  const int longest = std::max({width, height, kMaxPictureSide});
  const auto reduce = [&](int side) { return std::max(1, side * kMaxPictureSide / longest); };
  // Swapped, since the picture lies on its side until kSensorRotation is applied.
  return std::make_unique<WebCameraStream>(camera, reduce(height), reduce(width));
}

}  // namespace Halcyra
