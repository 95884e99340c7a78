/*
 * Forwards the phone's features to the page: the torch through its camera object, the others
 * through `devices` itself.
 */
#pragma once

#include <utility>

#include "hosts/common/LivePhone.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// The real torch, vibrator and network, through page/devices.js.
class WebPhone final : public LivePhone {
 public:
  explicit WebPhone(PageValue devices) : devices(std::move(devices)) {}

  bool IsInternetReachable() override { return devices.call<bool>("isOnline"); }

 private:
  void SwitchTorch(bool on) override { devices["camera"].call<void>("setTorch", on); }
  // As a double it reaches the script as an ordinary number, exact up to 2^53.
  void Pulse(int64_t milliseconds) override { devices.call<void>("vibrate", static_cast<double>(milliseconds)); }

  PageValue devices;
};

}  // namespace Halcyra
