// What every play screen has around its item: the hold area, the eight buttons, the first-press hint, the skin and
// background strips, the flash, zoom and rotate mode. Item screens derive from it through UIGameplayItem.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/core/TypeEquipment.h"
#include "game/foundation/UICanvas.h"
#include "game/play/TurnInertia.h"

namespace Halcyra {

class AspectFitter;
class Button;
class ButtonHold;
class Image;
class RawImage;
class ShopGameplay;
class SlidingPanel;
class SoundData;

namespace UI::Shop {
class ShopCharacter;
}

class UIGameplay : public UICanvas {
 public:
  TypeEquipment typeEquipment = TypeEquipment::GUN;
  Handle<ButtonHold> mobileInput;
  Handle<Button> btnSetting;
  Handle<Button> btnBack;
  Handle<Button> btnZoom;
  Handle<Button> btnBoostEnergy;
  Handle<Button> btnOtherSkin;
  Handle<Button> btnBackground;
  Handle<Button> btnLiveCam;
  Handle<Button> btnRotate;
  Handle<SceneObject> playerRect;
  // The side panels rest at anchored x 0.
  Handle<SceneObject> left;
  Handle<SceneObject> right;
  Handle<SceneObject> flashFrontScreen;
  Handle<Image> imgBackground;
  // A screen without these two has no live camera.
  Handle<RawImage> backgroundLive;
  Handle<AspectFitter> backgroundLiveAspect;
  Handle<Image> imgBtnLive;
  Handle<SceneObject> tutorialObject;
  Handle<ShopGameplay> shopSkin;
  Handle<ShopGameplay> shopBackground;
  Handle<UI::Shop::ShopCharacter> shopCharacterCorrespon;
  float playerScaleMin = 1;
  float playerScaleMax = 1.4f;
  float playerScaleTime = 0.4f;
  bool isShowingSuggest = false;

  ButtonHold& MobileInput() const;
  bool IsInputHolding() const { return isInputHolding; }
  bool IsPlaying() const { return isPlaying; }
  bool IsRotateMode() const { return isRorateMode; }
  bool IsShopOpen() const;
  bool IsShopBGOpen() const;
  // Something that is not part of this screen would take a touch meant for its hold area (a popup, the settings, the
  // ad-break notice, a full-screen ad, the connectivity panel or the fade), or the game is paused. Touches cannot get
  // through then, and neither may shakes, a finger that was already down, or anything that stands in for one. Play
  // goes dark and quiet in the moment that the cover comes: the torch, the front flash, vibration and its loops rest,
  // and what play still asks for comes back when it goes. Asking brings the answer up to date, and so does every
  // frame's late step.
  bool IsCovered();
  // A pulse of the vibrator, which play under a cover does without.
  void Vibrate(int64_t milliseconds);
  // `prefix` followed by the item's value name, as in "inter_reload_VAPE".
  std::string WithItemName(std::string_view prefix) const;

  void Show(bool isShown, bool isHideMain = true) override;
  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
  virtual void OnClickSetting();
  virtual void OnClickExitGame();

  virtual void CheckTutorial();
  // Shows the first-press hint if this item has never been pressed, and hides it otherwise.
  void RefreshTutorial();
  // The saved number of shakes by which the player has shown that they know how to shake this item.
  int ShakeTutorialCount() const;
  void CountShakeTutorial() const;
  virtual void OnInputDown();
  virtual void OnInputHolding() { IsInputing(); }
  virtual void OnInputUp() { EndInput(); }
  virtual void OnEnergyOver();
  // The counterpart of OnEnergyOver, after every change that leaves the item something.
  virtual void OnRefilled() {}

  virtual void InitShop();
  virtual void OnClickShopInGame();
  // Slides every strip shut.
  virtual void CloseShop();
  virtual void UpdateNewSkin(int id) = 0;
  virtual void InitShopBG();
  virtual void OnClickShopBG();
  virtual void CloseShopBG();
  virtual void UpdateNewBG(int id);
  virtual void OnClickLiveCam();

  virtual void ClearFlash() { SetFlash(false); }
  virtual void SwitchFlash() { SetFlash(!flashState); }
  virtual void SetFlash(bool state);
  virtual void LedON();
  virtual void LedOFF();
  virtual void LedScreenOn();
  virtual void LedScreenOff();

  virtual void OnZoom();
  virtual void OnRotateMode();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override { RefreshCover(); }
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;

  // What a screen adds to the cover's edges, after the base's devices have gone dark or come back.
  virtual void OnCovered() {}
  virtual void OnUncovered() {}

  virtual void StartInput() { isInputHolding = true; }
  virtual void IsInputing() {}
  virtual void EndInput() { isInputHolding = false; }

  virtual void ChargeFullEnergy();
  virtual void OnBoostEnergy() = 0;
  virtual void OnRewardedVideoBoost() {}
  virtual void CheckPopupRate();
  virtual Routine IEShowRateGame();
  virtual void GetSoundData();
  virtual void DestroyAllChillOfPlayerContainer() {}

  virtual void ZoomOut(bool isOut);
  virtual void InertiaRotate();
  // Both in degrees a second.
  virtual void OnDragX(float amout);
  virtual void OnDragY(float amout);
  virtual void ResetRotate() {}
  // Zoomed in and out of rotate mode, at once.
  void ResetView();

  void StopCoroutineFast(RoutineId routine) { StopRoutine(routine); }
  // Stops the routine that `slot` names, and starts `routine` in its place.
  void RestartRoutine(RoutineId& slot, Routine routine);

  // The click, and the request for an interstitial, that most buttons of a play screen begin with.
  static void AcknowledgeControl();
  // What the button of a strip does. The events are logged when the strip opens.
  static void ToggleStrip(SlidingPanel& strip, std::initializer_list<std::string_view> openEvents);

  bool isInputHolding = false;
  bool isPlaying = false;
  bool isZoomIn = true;
  bool isRorateMode = false;
  bool flashState = false;
  bool isPopupReloading = false;
  // The back button has started the fade that ends play.
  bool isExiting = false;
  RoutineId soundCoroutine = RoutineId::None;
  RoutineId vibrationCoroutine = RoutineId::None;
  RoutineId flashCoroutine = RoutineId::None;
  Handle<SoundData> soundData;

 private:
  bool IsTutorialDue() const;
  bool HasLiveView() const;
  void SendPanelsAway();
  void BringPanelsBack();
  void EnterRotateMode();
  void LeaveRotateMode();
  void Turn(const TurnInertia::Step& step);
  void RefreshCover();
  bool IsHitCovered() const;
  // The torch and the front flash as `flashState` asks, unless play is covered.
  void ShowFlash();

  std::string tutorialKey;
  bool isCovered = false;
  bool isPaused = false;
  // What the flash shows, which under a cover is not what `flashState` asks.
  bool isFlashLit = false;
  TurnInertia turn;
};

}  // namespace Halcyra
