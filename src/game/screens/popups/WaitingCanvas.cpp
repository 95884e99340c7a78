/*
 * Arms a timer each time the overlay is shown; if Hide does not cancel it first, it closes the
 * overlay, then runs timeoutAction.
 */
#include "game/screens/popups/WaitingCanvas.h"

#include "engine/ui/Text.h"

namespace Halcyra::UI {

void WaitingCanvas::Show(std::string txt, Action timeoutAction, float timeout) {
  CancelCall(timeOutDisposable);
  text->text = std::move(txt);
  Activate();
  timeOutDisposable = CallAfter(timeout, [this, timeoutAction] {
    Hide();
    timeoutAction();
  });
}

void WaitingCanvas::Hide() {
  Owner().SetActive(false);
  isShow = false;
  CancelCall(timeOutDisposable);
}

}  // namespace Halcyra::UI
