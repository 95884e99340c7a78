#include "game/foundation/UICanvas.h"

namespace Halcyra {

void UICanvas::Show(bool isShown, bool /*isHideMain*/) {
  if (isShown && isAutoSetSortingLayer) Rect().BringToFront();
  if (isShown == isShow) return;

  isShow = isShown;
  if (isShown) {
    RunShowSteps();
  } else {
    RunHideSteps();
  }
}

// Both run a copy of their action, which may replace the original.
void UICanvas::RunShowSteps() {
  Owner().SetActive(true);
  Action{ActionOpen}();
}

void UICanvas::RunHideSteps() {
  // Kept on purpose: the action stays assigned, and runs again at every later hide.
  Action{ActionClose}();
  if (isDestroyWhenClosed) {
    Owner().Destroy();
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace Halcyra
