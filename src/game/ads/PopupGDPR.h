#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra {

// The game's own one-time consent question. No flow opens it: start-up asks through the consent service.
class PopupGDPR final : public UICanvas {
 public:
  // Whether the question has been put before. If not, it is put now.
  bool IsChecked();
  void OnClickAgree();
  void OnClikNoAgree();

 private:
  void Answer(int answer);
};

}  // namespace Halcyra
