#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

namespace Halcyra {

// The phone's "camera" system service. Its calls may throw.
class CameraService {
 public:
  virtual ~CameraService() = default;

  virtual std::vector<std::string> GetCameraIdList() = 0;
  virtual void SetTorchMode(const std::string& cameraId, bool on) = 0;
};

// The phone's "vibrator" system service. Its calls return at once, and may throw.
class VibratorService {
 public:
  virtual ~VibratorService() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  // Milliseconds off, on, off and so on. It repeats from the index `repeat`, or not at all for -1.
  virtual void Vibrate(std::span<const int64_t> pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

class Phone {
 public:
  virtual ~Phone() = default;

  // In g, gravity included.
  virtual glm::vec3 Acceleration() = 0;
  virtual bool IsInternetReachable() = 0;
  // Names the level of the phone's services, as in "Android OS 13 / API-33".
  virtual std::string OperatingSystem() = 0;

  virtual CameraService& Camera() = 0;
  virtual VibratorService& Vibrator() = 0;
  // The game has paused or is ending: put the torch out if it burns, and stop the vibrator. Never throws.
  virtual void Rest() = 0;
};

}  // namespace Halcyra
