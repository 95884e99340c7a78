// An overlay that blocks every touch until it is hidden or its time runs out.
#pragma once

#include <string>
#include <string_view>

#include "game/screens/popups/SharedPopup.h"

namespace Halcyra {

class Text;

namespace UI {

class WaitingCanvas final : public SharedPopup<WaitingCanvas> {
 public:
  static constexpr std::string_view kClassName = "Halcyra.UI.WaitingCanvas";
  static constexpr SingletonAttribute kAttribute{"Popup/WaitingCanvas", true};
  static constexpr float kTimeoutSeconds = 15;

  Handle<Text> text;

  // Each call starts the time-out anew, on scaled time.
  void Show(std::string txt, Action timeoutAction = {}, float timeout = kTimeoutSeconds);
  void Hide();

 private:
  TimerId timeOutDisposable = TimerId::None;
};

}  // namespace UI
}  // namespace Halcyra
