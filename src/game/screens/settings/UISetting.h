// The settings: five switches, each saved at once. The rectangle ad shows for as long as they do.
#pragma once

#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;
class Image;
struct Sprite;

namespace UI {

class UISetting final : public UICanvas {
 public:
  Handle<Button> btnMusic;
  Handle<Image> imgMusic;
  Handle<Button> btnSound;
  Handle<Image> imgSound;
  Handle<Button> btnVibration;
  Handle<Image> imgVibration;
  Handle<Button> btnFlash;
  Handle<Image> imgFlash;
  Handle<Button> btnFlashScreen;
  Handle<Image> imgFlashScreen;
  Handle<Button> btnRateUs;
  const Sprite* spriteOn = nullptr;
  const Sprite* spriteOff = nullptr;

  void Show(bool isShown, bool isHideMain = true) override;
  void Close();
  void Rate();

  // Makes the switches show what is saved.
  void RestoreSettings();
  void ToggleMusic();
  void ToggleSound();
  void ToggleVibration();
  void ToggleFlash();
  void ToggleFlashScreen();

 protected:
  void OnWake() override;

 private:
  void OnToggled();
};

}  // namespace UI
}  // namespace Halcyra
