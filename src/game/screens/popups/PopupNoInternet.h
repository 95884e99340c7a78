#pragma once

#include "engine/scene/Component.h"

namespace Halcyra::UI {

// The connectivity watchdog. While the device is offline it shows its first child, and holds the time scale at 0.
class PopupNoInternet final : public Component {
 public:
  // Unscaled seconds between checks while online.
  float interval = 10;

 protected:
  void OnWake() override { timeCheckInternet = interval; }
  void OnFrame() override;

 private:
  void SetOffline(bool isOffline);

  float timeCheckInternet = 0;
  float timeToCheckInternet = 0;
};

}  // namespace Halcyra::UI
