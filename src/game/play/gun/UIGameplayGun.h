// The play screen of the gun, and a second time of the special gun: four fire modes and a bullet counter.
#pragma once

#include "game/play/UIGameplayItem.h"

namespace Halcyra {

class Gun;
class Text;

class UIGameplayGun final : public UIGameplayItem {
 public:
  // Also the order of the screen's input modes.
  enum class GunInputType { SINGLE, BURST, AUTO, SHAKE };

  Handle<Text> txtBullet;
  // Holds the mode buttons.
  Handle<SceneObject> ShopRight;

  UIGameplayGun();

  // Empty outside play.
  Handle<Gun> CurrentGun() const { return currentGun; }
  GunInputType CurrentInputType() const;

  // No gate: the gun itself refuses what it cannot do, and a finger that is down fires as soon as the mode is AUTO.
  void OnInputHolding() override { IsInputing(); }
  void OnInputUp() override { EndInput(); }

  // For the gun.
  void SetNoBurst(bool state);
  void OnShootBullet();
  void UpdateBullet();

 protected:
  void OnStart() override;

  void CreateModel(int skinId) override;
  void OnPlayStarted() override;
  void Refill(bool isBoost) override;
  Zoom GetZoom() const override;

  void StartInput() override;
  void IsInputing() override;
  void EndInput() override;

 private:
  void StartInputShake();
  void ChangeImgButtonGunType(int btnIdx);
  Routine OnShootFlash(float interval);

  Handle<Gun> currentGun;
};

}  // namespace Halcyra
