/*
 * Maps each item to its shop and its play screen, and changes screens behind a fading panel.
 * StartGame picks the item's open method and hands it to Fade, which calls it as the cover begins
 * to lift; that method hides the shop and starts play. Init prepares the shops and the play strips
 * of the items on offer. Other screens reach all this through Hub.
 */
#include "game/screens/UiController.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "game/ads/Analytics.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/Helper.h"
#include "game/foundation/Yielders.h"
#include "game/play/PopupSuggest.h"
#include "game/play/UIGameplay.h"
#include "game/screens/settings/UISetting.h"
#include "game/screens/shops/ShopCharacter.h"
#include "game/screens/shops/ShopGirl.h"

namespace Halcyra::UI {
namespace {

constexpr float kFadeSeconds = 0.25f;

// The racket is not on offer yet: its shop gets no cards, and its play screen no strips. Kept on purpose.
constexpr std::array kItemsOnOffer{TypeEquipment::VAPE, TypeEquipment::GUN, TypeEquipment::SPECIAL_GUN,
                                   TypeEquipment::LIGHT_SABER};

// `byItem` is in the order of the enumeration.
template <typename T>
T PickFor(TypeEquipment type, std::initializer_list<T> byItem) {
  // A negative value becomes a huge index here, so the single check below catches both ends of the
  // range.
  const auto index = static_cast<size_t>(type);
  if (index >= byItem.size()) FailUnknownItem("type", type);
  return byItem.begin()[index];
}

}  // namespace

bool UiController::IsTutorialPending() { return Prefs().GetInt(Helper::TutorialMode) == 0; }

void UiController::Init() {
  PlayerDataManager& data = *PlayerDataManager::Instance();
  // Items that are not in the list are passed over here, although ShopOf still finds their shops.
  for (const TypeEquipment item : kItemsOnOffer) ShopOf(item)->Configure(data, data.DataTextureSkin);
  uiShopGirl->Config();
  tutHand2->SetActive(false);
  tutHand->SetActive(IsTutorialPending());
  for (const TypeEquipment item : kItemsOnOffer) PlayScreenOf(item)->InitShop();
}

Handle<Shop::ShopCharacter> UiController::ShopOf(TypeEquipment type) const {
  // The order is gun, racket, vape, special gun, saber. The lists in PlayScreenOf and StartGame
  // follow it too, so a new item needs an entry at the same place in all three.
  return PickFor(type, {ShopGun, ShopRacket, ShopVape, ShopSpecialGun, ShopSaber});
}

Handle<UIGameplay> UiController::PlayScreenOf(TypeEquipment type) const {
  return PickFor(type, {UiGameplayGun, UiGameplayRacket, UiGameplayVape, UiGameplaySpecialGun, UiGameplaySaber});
}

void UiController::StartGame(TypeEquipment type) {
  PlayerDataManager& data = *PlayerDataManager::Instance();
  // The first play raises the count from 0 to 1 and shows no advertisement. Later plays ask for
  // one and leave the count alone here.
  if (const int plays = data.GetNumberPlay(); plays <= 0) {
    data.SetNumberPlay(plays + 1);
  } else {
    HalcyraAdManager::ShowInterstitial(std::string(Helper::inter_play_game_) + ToString(type));
  }
  Analytics::LogEventByName(std::string(Helper::analytics_play) + ToString(type));

  // Picked before the fade starts, so an unknown item throws while no panel covers the screen.
  const auto open = PickFor(
      type, {&UiController::OpenUIGameplayGun, &UiController::OpenUIGameplayRacket, &UiController::OpenUIGameplayVape,
             &UiController::OpenUIGameplaySpecialGun, &UiController::OpenUIGameplaySaber});
  ShowLoadingPanel({this, open});
  HalcyraAdManager::LoadBannerCollab();
}

void UiController::OpenUIGameplay(TypeEquipment type) {
  ShopOf(type)->Show(false);
  PlayScreenOf(type)->StartGame();
}

void UiController::ShowLoadingPanel(Action callback, float time) {
  ShowLoadingPanelMidBack(std::move(callback), {}, time);
}

void UiController::ShowLoadingPanelMidBack(Action callback, Action midback, float time) {
  StartRoutine(Fade(std::move(callback), std::move(midback), time));
}

// The panel blocks touches, so it must lift even if a callback fails.
Routine UiController::Fade(Action callback, Action midback, float time) {
  // With the default hold, midback runs about 0.25 seconds in, callback at 0.75, and the panel
  // goes away at 1.0.
  fadingPanel->alpha = 0;
  fadingPanel->Owner().SetActive(true);
  Tweens::Fade(*fadingPanel, 1, kFadeSeconds);
  // As long as the tween above, so midback runs once the cover is complete.
  co_await Yielders::Get(kFadeSeconds);

  Guarded(midback);
  co_await Yielders::Get(time);

  // The tween and the wait are timed apart, so the end value is set outright and not left to the
  // tween's last step.
  fadingPanel->alpha = 1;
  Tweens::Fade(*fadingPanel, 0, kFadeSeconds);
  Guarded(callback);
  co_await Yielders::Get(kFadeSeconds);

  fadingPanel->alpha = 0;
  fadingPanel->Owner().SetActive(false);
}

void UiController::OpenShop(TypeEquipment type) { ShopOf(type)->Show(true); }

void UiController::OpenShopGirl() {
  uiShopGirl->Show(true);
  Analytics::LogEventByName(Helper::analytics_open_shop_girl);
}

void UiController::OpenSettings() {
  Analytics::LogEventByName(Helper::analytics_setting);
  uISetting->Show(true);
}

void UiController::OpenLoading(bool isLoading) { Loading->SetActive(isLoading); }

void UiController::ShowPopupSuggest(UIGameplay& uiGameplay, TypeEquipment type) {
  popupSuggest->Init(uiGameplay, type);
}

UiController& Hub() { return GameManager::Instance()->UiController(); }

}  // namespace Halcyra::UI
