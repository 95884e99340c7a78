#pragma once

#include "engine/ui/Button.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra::UI {

// A screen that closes when its background is tapped.
class UICanvasPopup : public UICanvas {
 public:
  Handle<Button> btnBG;

  void OnClickBG() { Show(false); }

 protected:
  void OnWake() override {
    UICanvas::OnWake();
    btnBG->clicked.Add(this, &UICanvasPopup::OnClickBG);
  }
};

}  // namespace Halcyra::UI
