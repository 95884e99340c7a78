#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra {

// Warns the player that an interstitial is coming, and closes by itself.
class AdNotiBreak final : public UICanvas {
 public:
  float timeToClose = 2;

  void Show(bool isShown, bool isHideMain = true) override;

 private:
  Routine CloseLater();
};

}  // namespace Halcyra
