// Follows a lost game. Retry comes after a pause, and the offer to skip runs out.
#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;
class Text;
class Tween;

namespace UI {

class UiLose final : public UICanvas {
 public:
  // What the retry label fades in to.
  static constexpr float kRetryAlpha = 0.8f;

  Handle<Text> txtRetry;
  Handle<Button> btnRetry;
  Handle<Button> btnSkipLevel;
  Handle<Text> txtSkipLevel;
  Handle<Image> imgSkipLevelBg;

  void Show(bool isShown, bool isHideMain = true) override;
  // For a skip that has been granted: closes the screen in a moment.
  void OnReward();

 protected:
  void OnStart() override;

 private:
  void DelayRetry();
  void OfferSkip();
  void OnClickBtnRetry();
  void OnClickBtnRevive();
  Routine CloseSoon();

  Handle<Tween> tween;  // The skip offer's fill.
  RoutineId closing = RoutineId::None;
};

}  // namespace UI
}  // namespace Halcyra
