// The saber's play screen. Holding lights the saber and shaking swings it. The open colour panel stands in for a
// finger (the fake input), so that the player sees the colour being chosen.
#pragma once

#include "game/play/UIGameplayEnergy.h"

namespace Halcyra {

class Saber;
class Slider;

class UIGameplaySaber final : public UIGameplayEnergy {
 public:
  Handle<Text> tutorialSaberText;
  Handle<SceneObject> tutorialSaberShake;
  Handle<Button> btnColor;
  // Its value is the hue.
  Handle<Slider> sliderColor;
  Handle<SlidingPanel> colorRectTransform;
  // Seconds of holding before the shake hint shows.
  float maxTimeShowTutShake = 0.5f;

  UIGameplaySaber();

  Handle<Saber> CurrentSaber() const { return currentSaber; }

  void OnEnergyOver() override;
  void InitShop() override;
  void OnClickShopInGame() override;
  void CloseShop() override;
  void LedScreenOn() override;
  void OnRotateMode() override;

  void SaberShakeDetect();
  void ShowTutShake(bool state);
  void InitSliderColor();
  void OnClickSliderColor();
  void CloseSliderColor();
  void OnValueColorChange(float valueHue);

 protected:
  void OnStart() override;

  void CreateModel(int skinId) override;
  void ChangeSkin(int id) override;
  void OnPlayStarted() override;
  void OnPlayEnding() override { ShowTutShake(false); }

  void StartInput() override;
  void IsInputing() override;
  void EndInput() override;

 private:
  bool IsLit() const;
  void Ignite();
  void Burn();
  void Extinguish();
  void LightTorchAlone();
  bool IsSliderColorOpen() const;
  void OpenSliderColor();
  void StartInputFake();
  void EndInputFake();

  Routine InputingFake();
  Routine OnShootFlash(float interval);

  Handle<Saber> currentSaber;
  float timerShowTutShake = 0;
  bool isShowTutShake = false;  // The hint has been shown during this press.
  bool needLedScreen = true;
  RoutineId inputFakeCoroutine = RoutineId::None;
};

}  // namespace Halcyra
