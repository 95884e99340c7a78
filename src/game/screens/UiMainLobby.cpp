/*
 * Connects the lobby's buttons to the shops, the companion picker and the settings. The shop
 * buttons and the picker go through LeaveFor, which plays the click and starts the hub's fade;
 * once covered, it puts the lobby away and then opens the next screen. The settings open at once,
 * without a fade.
 */
#include "game/screens/UiMainLobby.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/screens/UiController.h"

namespace Halcyra::UI {

void UiMainLobby::OnStart() {
  btnSetting->clicked.Add(this, &UiMainLobby::OnClickBtnSetting);
  btnShopVape->clicked.Add(this, &UiMainLobby::OnClickShopVape);
  btnShopRacket->clicked.Add(this, &UiMainLobby::OnClickShopRacket);
  btnShopGun->clicked.Add(this, &UiMainLobby::OnClickShopGun);
  btnShopSpecialGun->clicked.Add(this, &UiMainLobby::OnClickShopSpecialGun);
  btnShopSaber->clicked.Add(this, &UiMainLobby::OnClickShopSaber);
  btnShopGirl->clicked.Add(this, &UiMainLobby::OnClickShopGirl);
}

void UiMainLobby::ActiveMainLobby() {
  Show(true);
  SetDecorationsActive(true);
}

void UiMainLobby::DeactiveMainLobby() {
  Show(false);  // Kept on purpose: the lobby starts not shown, so the first hide leaves it active.
  // Needs its own call, because the lobby itself may stay active and its decorations would go on
  // moving.
  SetDecorationsActive(false);
  HalcyraAdManager::LoadBannerCollab();
}

void UiMainLobby::SetDecorationsActive(bool active) {
  for (const Handle<SceneObject>& decoration : canvasAnim) decoration->SetActive(active);
  // Both conditions count: the hand goes out with the lobby, and does not come back with it once
  // the tutorial is done.
  Hub().tutHand->SetActive(active && UiController::IsTutorialPending());
}

void UiMainLobby::OnClickShop(TypeEquipment type) {
  // The type is captured by value, because the fade runs this action after the method has
  // returned.
  LeaveFor([type] { Hub().OpenShop(type); });
}

void UiMainLobby::OnClickShopGirl() { LeaveFor({&Hub(), &UiController::OpenShopGirl}); }

void UiMainLobby::LeaveFor(Action open) {
  SoundManager::Instance()->PlaySoundButton();
  Hub().ShowLoadingPanel({this, [this, open] {
                            DeactiveMainLobby();
                            open();
                          }});
}

void UiMainLobby::OnClickBtnSetting() {
  SoundManager::Instance()->PlaySoundButton();
  Hub().OpenSettings();
}

void UiMainLobby::OnClickBtnSpin() {
  Hub().OpenLuckyWheel();
  SoundManager::Instance()->PlaySoundButton();
}

void UiMainLobby::Hack() {
  constexpr int kCoins = 100000;
  GameManager::Instance()->Profile().AddGold(kCoins, "Hack");
  SoundManager::Instance()->PlaySoundButton();
}

}  // namespace Halcyra::UI
