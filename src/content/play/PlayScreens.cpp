/*
 * Assembles the play part of the scene: first the camera and shake devices, then one screen for
 * each of the five items, and last the popup. Each screen passes through the same tie between its
 * builder and the hub, so that the hub, the screen and its shop can all reach one another.
 */
#include "content/play/PlayScreens.h"

#include "content/kit/Ui.h"
#include "content/play/EnergyScreens.h"
#include "content/play/GunScreen.h"
#include "content/play/SuggestPopup.h"
#include "content/play/VapeScreen.h"
#include "game/play/PopupSuggest.h"
#include "game/play/UIGameplay.h"
#include "game/play/device/LiveCamera.h"
#include "game/play/device/ShakeDetecter.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra::Content {
namespace {

void BuildDevices(SceneObject& scene) {
  const Ui ui;
  auto& camera = scene.AddChild("LiveCamera").Add<LiveCamera>();
  camera.btnOn = ui.GetSprite("icon_camera_on");
  camera.btnOff = ui.GetSprite("icon_camera_off");
  scene.AddChild("ShakeDetecter").Add<ShakeDetecter>();
}

// Finds the shop by the screen's typeEquipment, so the item's builder must have set that field
// before this runs. The link goes both ways: the screen gets its shop, and the shop gets the
// screen. Returning the screen lets the caller store it in the hub in the same statement.
UIGameplay& TieToShop(UIGameplay& screen, const UI::UiController& hub) {
  screen.shopCharacterCorrespon = hub.ShopOf(screen.typeEquipment);
  screen.shopCharacterCorrespon->uiGameplayCorrespon = screen;
  return screen;
}

}  // namespace

void BuildPlayScreens(SceneObject& scene, SceneObject& canvas, UI::UiController& hub,
                      const DataTextureSkin& catalogue) {
  BuildDevices(scene);
  hub.UiGameplayGun = TieToShop(BuildGunScreen(canvas, catalogue, TypeEquipment::GUN), hub);
  hub.UiGameplaySpecialGun = TieToShop(BuildGunScreen(canvas, catalogue, TypeEquipment::SPECIAL_GUN), hub);
  hub.UiGameplayVape = TieToShop(BuildVapeScreen(canvas, catalogue), hub);
  hub.UiGameplaySaber = TieToShop(BuildSaberScreen(canvas, catalogue), hub);
  hub.UiGameplayRacket = TieToShop(BuildRacketScreen(canvas, catalogue), hub);
  hub.popupSuggest = BuildSuggestPopup(canvas);
}

}  // namespace Halcyra::Content
