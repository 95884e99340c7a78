// The one-button message dialog. The rectangle ad shows for as long as it does.
#pragma once

#include <string>
#include <string_view>

#include "game/screens/popups/SharedPopup.h"

namespace Halcyra {

class Button;
class Text;

namespace UI {

class PopupDialogCanvas final : public SharedPopup<PopupDialogCanvas> {
 public:
  static constexpr std::string_view kClassName = "Halcyra.UI.PopupDialogCanvas";
  static constexpr SingletonAttribute kAttribute{"Popup/PopupDialogCanvas", true};

  Handle<Text> text;
  Handle<Text> textYes;
  Handle<Button> btnClose;
  // Runs once, when the dialog next closes.
  Action actionOnClose;

  // Leaves a pending action in place, so a message shown over a refill prompt does not cost the refill.
  void Show(std::string txt, std::string txtYes = "YES");
  void Show(std::string txt, Action actionYes, std::string txtYes = "YES");
  void Hide();
  // For a prompt whose reason has gone: closes without a click, and drops the pending action.
  void Withdraw();

 protected:
  void OnWake() override;
};

}  // namespace UI
}  // namespace Halcyra
