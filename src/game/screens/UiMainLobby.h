// The main scene's first screen. It starts active without counting as shown, so its first hide leaves it active
// beneath the screen that opens.
#pragma once

#include <vector>

#include "game/core/TypeEquipment.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra {

class Button;

namespace UI {

class UiMainLobby final : public UICanvas {
 public:
  Handle<Button> btnShopVape;
  Handle<Button> btnShopRacket;
  Handle<Button> btnShopGun;
  Handle<Button> btnShopSpecialGun;
  Handle<Button> btnShopSaber;
  Handle<Button> btnSetting;
  // Decorations that move only while the lobby is in use.
  std::vector<Handle<SceneObject>> canvasAnim;
  Handle<Button> btnShopGirl;

  void Show(bool isShown, bool isHideMain = true) override { UICanvas::Show(isShown, isHideMain); }
  void ActiveMainLobby();
  void DeactiveMainLobby();

  void OnClickShopVape() { OnClickShop(TypeEquipment::VAPE); }
  void OnClickShopRacket() { OnClickShop(TypeEquipment::ELECTRIC_RACKET); }
  void OnClickShopGun() { OnClickShop(TypeEquipment::GUN); }
  void OnClickShopSpecialGun() { OnClickShop(TypeEquipment::SPECIAL_GUN); }
  void OnClickShopSaber() { OnClickShop(TypeEquipment::LIGHT_SABER); }
  void OnClickShopGirl();
  void OnClickBtnSetting();

  // For development: fills the wallet.
  void Hack();

 protected:
  void OnStart() override;

 private:
  void Init() {}
  // The lobby has no button for the lucky wheel.
  void OnClickBtnSpin();
  void OnClickShop(TypeEquipment type);
  void LeaveFor(Action open);
  void SetDecorationsActive(bool active);
};

}  // namespace UI
}  // namespace Halcyra
