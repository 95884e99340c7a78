#pragma once

#include <chrono>

#include "hosts/common/LivePhone.h"
#include "hosts/desktop/Options.h"

namespace Halcyra {

// A desktop has no torch and no vibrator, so this only keeps their state for the indicators.
class DesktopPhone final : public LivePhone {
 public:
  explicit DesktopPhone(NetworkMode network) : network(network) {}

  bool IsTorchOn() const { return isTorchOn; }
  bool IsVibrating() const { return pulseLeft.count() > 0; }

  void Step(float seconds) override;
  bool IsInternetReachable() override;

 private:
  void SwitchTorch(bool on) override { isTorchOn = on; }
  void Pulse(int64_t milliseconds) override { pulseLeft = std::chrono::milliseconds(milliseconds); }

  NetworkMode network;
  bool isTorchOn = false;
  std::chrono::duration<float> pulseLeft{0};
};

}  // namespace Halcyra
