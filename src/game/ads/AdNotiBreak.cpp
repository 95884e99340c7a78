#include "game/ads/AdNotiBreak.h"

namespace Halcyra {

void AdNotiBreak::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShow) StartRoutine(CloseLater());
}

// Hiding ends the waits of later requests too, so one notice leads to one ad.
Routine AdNotiBreak::CloseLater() {
  co_await WaitSeconds{timeToClose};
  OnBackPressed();
}

}  // namespace Halcyra
