// What the phones of the desktop and the browser share: a key that shakes them, and vibration patterns played as single
// pulses. A host adds the torch, the motor and the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Phone.h"

namespace Halcyra {

class LivePhone : public Phone, private CameraService, private VibratorService {
 public:
  // What a real accelerometer reads. Without one the phone stands upright.
  void SetSensorReading(Vec3 reading) { sensorReading = reading; }
  // Even a press that ends before the next frame shakes for that frame.
  void HoldShakeKey(bool isHeld);
  // Before each frame.
  virtual void Step(float seconds);

  Vec3 Acceleration() final { return sensorReading + Vec3(shake, 0, 0); }
  std::string OperatingSystem() final { return "Halcyra host / API-33"; }
  CameraService& Camera() final { return *this; }
  VibratorService& Vibrator() final { return *this; }
  void Rest() final;

 private:
  virtual void SwitchTorch(bool on) = 0;
  // Takes the place of the pulse that is running; 0 stops the motor.
  virtual void Pulse(int64_t milliseconds) = 0;

  std::vector<std::string> GetCameraIdList() final { return {"rear"}; }
  void SetTorchMode(const std::string&, bool on) final { SwitchTorch(on); }
  void Vibrate(int64_t milliseconds) final;
  void Vibrate(std::span<const int64_t> newPattern, int repeat) final;
  void Cancel() final { Vibrate(0); }

  void StepShake();
  void StepPattern(float seconds);

  Vec3 sensorReading{0, -1, 0};
  bool isShakeKeyHeld = false;
  bool wasShakeKeyPressed = false;
  float shake = 0;

  std::vector<int64_t> pattern;
  size_t nextEntry = 0;
  size_t repeatFrom = 0;
  float secondsToNextEntry = 0;
};

}  // namespace Halcyra
