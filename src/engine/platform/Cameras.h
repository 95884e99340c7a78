#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Halcyra {

// A phone's sensor lies on its side, and the game's fitting counts on that.
inline constexpr int kSensorRotation = 90;

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
};

struct CameraFrame {
  int width = 0;  // Both are 0 until the first picture has come.
  int height = 0;
  int rotation = 0;                 // Degrees clockwise by which the picture must be turned to stand upright.
  uint64_t serial = 0;              // Changes with each new picture.
  std::span<const uint8_t> pixels;  // RGBA, top row first; valid until the next call.
};

// Delivers pictures for as long as it exists.
class CameraStream {
 public:
  virtual ~CameraStream() = default;
  virtual CameraFrame Latest() = 0;
};

class Cameras {
 public:
  virtual ~Cameras() = default;

  // The rear camera comes first. A camera that the player has refused is not listed.
  virtual std::vector<CameraDevice> Devices() = 0;
  // The size is a wish.
  virtual std::unique_ptr<CameraStream> Open(const CameraDevice& device, int width, int height) = 0;
};

}  // namespace Halcyra
