/*
 * Keeps no switch state of its own: a toggle saves the opposite of the saved value, and OnToggled
 * then redraws the switches from what is saved. Music and sound also pass the new value to
 * SoundManager. Closing goes through Show, so the ad's hold follows the screen's visibility
 * whichever way it changes.
 */
#include "game/screens/settings/UISetting.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/popups/PopupRateGame.h"

namespace Halcyra::UI {

void UISetting::OnWake() {
  btnMusic->clicked.Add(this, &UISetting::ToggleMusic);
  btnSound->clicked.Add(this, &UISetting::ToggleSound);
  btnVibration->clicked.Add(this, &UISetting::ToggleVibration);
  btnFlash->clicked.Add(this, &UISetting::ToggleFlash);
  btnFlashScreen->clicked.Add(this, &UISetting::ToggleFlashScreen);
  btnRateUs->clicked.Add(this, &UISetting::Rate);
  // Draws the saved values at once, so that the switches are right before the first toggle.
  RestoreSettings();
}

void UISetting::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  // Called for hiding as well as showing, so that the hold taken by one is given up by the other.
  HalcyraAdManager::HoldMRec(*this, isShown);
}

void UISetting::Close() {
  // Hides first, which gives up the rectangle ad before the interstitial is asked for.
  Show(false);
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowInterstitial(Helper::inter_out_setting);
}

void UISetting::Rate() {
  PopupRateGame::Instance()->Show();
  // Rating therefore also brings the click sound and the interstitial of a normal close.
  Close();
}

void UISetting::RestoreSettings() {
  const auto spriteFor = [this](bool isOn) { return isOn ? spriteOn : spriteOff; };
  imgMusic->sprite = spriteFor(PlayerDataManager::GetMusicSetting());
  imgSound->sprite = spriteFor(PlayerDataManager::GetSoundSetting());
  imgVibration->sprite = spriteFor(PlayerDataManager::GetVibrationSetting());
  imgFlash->sprite = spriteFor(PlayerDataManager::GetFlashSetting());
  imgFlashScreen->sprite = spriteFor(PlayerDataManager::GetFlashScreenSetting());
}

void UISetting::ToggleMusic() {
  PlayerDataManager::Instance()->SetMusicSetting(!PlayerDataManager::GetMusicSetting());
  OnToggled();
  // Read again after the save, so this is the new value: if music was on, false is saved and false
  // is passed here.
  SoundManager::Instance()->SettingMusic(PlayerDataManager::GetMusicSetting());
}

void UISetting::ToggleSound() {
  PlayerDataManager::Instance()->SetSoundSetting(!PlayerDataManager::GetSoundSetting());
  // The click is requested before SoundManager is given the new sound setting.
  OnToggled();
  SoundManager::Instance()->SettingFxSound(PlayerDataManager::GetSoundSetting());
}

void UISetting::ToggleVibration() {
  // Only the saved value changes here. No other system is told, and the same goes for the two
  // flash switches.
  PlayerDataManager::Instance()->SetVibartionSetting(!PlayerDataManager::GetVibrationSetting());
  OnToggled();
}

void UISetting::ToggleFlash() {
  PlayerDataManager::Instance()->SetFlashSetting(!PlayerDataManager::GetFlashSetting());
  OnToggled();
}

void UISetting::ToggleFlashScreen() {
  PlayerDataManager::Instance()->SetFlashScreenSetting(!PlayerDataManager::GetFlashScreenSetting());
  OnToggled();
}

void UISetting::OnToggled() {
  RestoreSettings();
  SoundManager::Instance()->PlaySoundButton();
}

}  // namespace Halcyra::UI
