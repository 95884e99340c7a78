/*
 * Shows a message with a button that closes it, and holds the advertising rectangle meanwhile.
 * Hide plays the click and runs the stored action, while Withdraw drops the action and closes
 * without a sound.
 */
#include "game/screens/popups/PopupDialogCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/SoundManager.h"

namespace Halcyra::UI {

void PopupDialogCanvas::OnWake() {
  SharedPopup::OnWake();
  btnClose->clicked.Add(this, &PopupDialogCanvas::Hide);
}

void PopupDialogCanvas::Show(std::string txt, std::string txtYes) {
  text->text = std::move(txt);
  textYes->text = std::move(txtYes);
  Activate();
  HalcyraAdManager::HoldMRec(*this, true);
}

void PopupDialogCanvas::Show(std::string txt, Action actionYes, std::string txtYes) {
  actionOnClose = std::move(actionYes);
  Show(std::move(txt), std::move(txtYes));
  HalcyraAdManager::HoldMRec(*this, true);
}

// The action may show the dialog again, which then keeps its new action and its rectangle.
void PopupDialogCanvas::Hide() {
  Owner().SetActive(false);
  isShow = false;
  SoundManager::Instance()->PlaySoundButton();
  // The action is taken out before it runs, so it runs once, and one that it stores by showing the
  // dialog again is not wiped.
  std::exchange(actionOnClose, {})();
  if (!isShow) HalcyraAdManager::HoldMRec(*this, false);
}

void PopupDialogCanvas::Withdraw() {
  if (!isShow) return;
  actionOnClose = {};
  Owner().SetActive(false);
  isShow = false;
  HalcyraAdManager::HoldMRec(*this, false);
}

}  // namespace Halcyra::UI
