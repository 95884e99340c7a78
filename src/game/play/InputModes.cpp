/*
 * Switches a play screen between its input modes. A click is logged and passed to
 * OnChangeInputType, which sets the hint text and runs the screen's adopt step. That step calls
 * Select, which stores the mode and updates the shake detector and the button images. Init has to
 * come first, since it supplies adopt.
 */
#include "game/play/InputModes.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/UIGameplay.h"
#include "game/play/device/ShakeDetecter.h"

namespace Halcyra {
namespace {

constexpr int kShakesWithHint = 300;

}  // namespace

void InputModes::Init(int startMode, Callback<int> adoptMode) {
  adopt = std::move(adoptMode);
  for (int index = 0; index < ModeCount(); ++index) {
    BtnInputType.at(index)->clicked.Add(this, [this, index] { UserClickChangeInputType(index); });
  }
  OnChangeInputType(startMode, false);
}

void InputModes::UserClickChangeInputType(int btnIdx) {
  Analytics::LogEventByName(screen->WithItemName(Helper::analytics_change_input_type) + modes.at(btnIdx).name);
  OnChangeInputType(btnIdx, true);
}

void InputModes::OnChangeInputType(int btnIdx, bool isSound) {
  shakeHint->SetActive(false);
  screen->RefreshTutorial();
  if (isSound) SoundManager::Instance()->PlaySoundButton();
  if (btnIdx < 0 || btnIdx >= ModeCount()) {
    Log::Info("Error On Click Change Input Type");
    return;
  }
  hintText->text = modes.at(btnIdx).hint;
  // Has to come before the test below: IsShakeMode reads the current mode, which adopt changes
  // through Select.
  adopt(btnIdx);
  // At a count of 299 the shake hint still shows and takes the tutorial's place; from 300 on the
  // tutorial stays as RefreshTutorial left it.
  if (IsShakeMode() && screen->ShakeTutorialCount() < kShakesWithHint) {
    shakeHint->SetActive(true);
    screen->tutorialObject->SetActive(false);
  }
}

void InputModes::Select(int btnIdx) {
  current = btnIdx;
  ShakeDetecter::Instance()->SetUseShakeDetecter(IsShakeMode());
  // Turning every image off first means that the earlier mode need not be known.
  for (const Handle<Image>& image : ImgInputType) image->sprite = spriteBtnOff;
  ImgInputType.at(current)->sprite = spriteBtnOn;
}

void InputModes::RestoreShakeMode() {
  if (IsShakeMode()) OnChangeInputType(current, false);
}

void InputModes::CountShake() {
  screen->CheckTutorial();
  shakeHint->SetActive(false);
  screen->CountShakeTutorial();
}

}  // namespace Halcyra
