// The screen hub: it holds every screen, is the only way into play, and owns the fade between screens.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

class AdNotiBreak;
class OpacityGroup;
class PopupSuggest;
class ScrollView;
class UIGameplay;
struct RewardEndGame;
enum class TypeDialogReward;

namespace UI {

class UiMainLobby;
class UISetting;

namespace Shop {
class ShopCharacter;
class ShopGirl;
}  // namespace Shop

class UiController final : public Component {
 public:
  static constexpr float kFadeHoldSeconds = 0.5f;

  Handle<UI::UiMainLobby> UiMainLobby;
  Handle<Shop::ShopCharacter> ShopVape;
  Handle<Shop::ShopCharacter> ShopRacket;
  Handle<Shop::ShopCharacter> ShopGun;
  Handle<Shop::ShopCharacter> ShopSpecialGun;
  Handle<Shop::ShopCharacter> ShopSaber;
  Handle<SceneObject> Loading;
  Handle<UISetting> uISetting;
  // The coin bar of the shops and the companion picker.
  Handle<SceneObject> imgCoinContent;
  Handle<UIGameplay> UiGameplayVape;
  Handle<UIGameplay> UiGameplayRacket;
  Handle<UIGameplay> UiGameplayGun;
  Handle<UIGameplay> UiGameplaySpecialGun;
  Handle<UIGameplay> UiGameplaySaber;
  Handle<OpacityGroup> fadingPanel;
  // The first run's hands, in the lobby and in the shops, and the list that is locked while they show.
  Handle<SceneObject> tutHand;
  Handle<SceneObject> tutHand2;
  Handle<ScrollView> tutScrollRect;
  Handle<PopupSuggest> popupSuggest;
  Handle<Shop::ShopGirl> uiShopGirl;
  Handle<AdNotiBreak> PopupAdNotiBreak;

  // Whether the player has yet to fire the special gun, which the hands lead to.
  static bool IsTutorialPending();

  void Init();

  // Both throw std::out_of_range for an unknown item.
  Handle<Shop::ShopCharacter> ShopOf(TypeEquipment type) const;
  Handle<UIGameplay> PlayScreenOf(TypeEquipment type) const;

  void StartGame(TypeEquipment type);
  void OpenUIGameplayVape() { OpenUIGameplay(TypeEquipment::VAPE); }
  void OpenUIGameplayRacket() { OpenUIGameplay(TypeEquipment::ELECTRIC_RACKET); }
  void OpenUIGameplayGun() { OpenUIGameplay(TypeEquipment::GUN); }
  void OpenUIGameplaySpecialGun() { OpenUIGameplay(TypeEquipment::SPECIAL_GUN); }
  void OpenUIGameplaySaber() { OpenUIGameplay(TypeEquipment::LIGHT_SABER); }

  // Covers the screen, holds for `time`, and runs `callback` as the cover begins to lift. `midback` runs before the
  // hold.
  void ShowLoadingPanel(Action callback, float time = kFadeHoldSeconds);
  void ShowLoadingPanelMidBack(Action callback, Action midback, float time = kFadeHoldSeconds);

  void OpenShop(TypeEquipment type);
  void OpenShopVape() { OpenShop(TypeEquipment::VAPE); }
  void OpenShopRacket() { OpenShop(TypeEquipment::ELECTRIC_RACKET); }
  void OpenShopGun() { OpenShop(TypeEquipment::GUN); }
  void OpenShopSpecialGun() { OpenShop(TypeEquipment::SPECIAL_GUN); }
  void OpenShopSaber() { OpenShop(TypeEquipment::LIGHT_SABER); }
  void OpenShopGirl();
  void OpenSettings();
  void OpenLoading(bool isLoading);
  void ShowPopupSuggest(UIGameplay& uiGameplay, TypeEquipment type);

  // The game does not offer its reward screens, so these lead nowhere.
  void OpenPopupReward(const RewardEndGame& /*reward*/, TypeDialogReward /*type*/) {}
  void OpenLuckyWheel() {}

 private:
  void OpenUIGameplay(TypeEquipment type);
  Routine Fade(Action callback, Action midback, float time);
};

// The main scene's hub, by way of the game manager.
UiController& Hub();

}  // namespace UI
}  // namespace Halcyra
