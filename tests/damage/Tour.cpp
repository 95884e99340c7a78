/*
 * Drives a running game through its pop-ups, its play screens and their buttons, and back to the
 * lobby. Take sets the order; Explore goes round the buttons of one screen, while Play also holds
 * a touch on the item after each skin and each button. Both gather their buttons once and pass
 * over those that cannot be pressed when their turn comes. Wait runs the game on, closes ads and
 * paints, so a press is followed by running and drawing whatever it led to.
 */
#include "damage/Tour.h"

#include <stdexcept>

#include "drive/Entrances.h"
#include "drive/ObjectPath.h"
#include "drive/Words.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/play/UIGameplay.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ShopCharacter.h"
#include "services/local/LocalServices.h"

namespace Halcyra {
namespace {

constexpr float kMoment = 0.1f;
// Times 0.1 s, this gives WaitUntilTouchable about 15 s before it throws.
constexpr int kMostMoments = 150;
// Empties the first gun, whose refill is counted in the preferences.
constexpr float kLongHold = 1.5f;
constexpr float kFadeSeconds = 1.1f;
constexpr float kSpinSeconds = 3.2f;

void CollectButtons(const SceneObject& object, std::vector<Handle<Button>>& buttons) {
  if (auto* button = object.Find<Button>()) buttons.emplace_back(button);
  for (const auto& child : object.Children()) CollectButtons(*child, buttons);
}

// Handles, because a press may destroy a button that is still to come in the list, and an emptied
// handle throws when it is used.
std::vector<Handle<Button>> ButtonsOf(const SceneObject& screen) {
  std::vector<Handle<Button>> buttons;
  CollectButtons(screen, buttons);
  return buttons;
}

bool IsOffered(const Button& button) { return button.interactable && button.Owner().IsActiveInHierarchy(); }

}  // namespace

void Tour::Take() {
  SceneObject& lobbyTile = Drive::GetObject("UiMainLobby/btnShopVape");
  WaitUntilTouchable(lobbyTile);

  // The rewards come first, while the preferences are as they were found.
  ExploreEntrance("wheel", "LuckyWheel", kSpinSeconds);
  ExploreEntrance("progress", "PopupShowRewards", kFadeSeconds);
  ExploreEntrance("chests", "PopupChestKey", kMoment);
  ExploreEntrance("win", "UiWin", kFadeSeconds);
  ExploreEntrance("lose", "UiLose", kFadeSeconds);
  ExploreEntrance("reward", "PopupRewardEndGame", kMoment);
  ExploreEntrance("consent", "PopupGDPR", kMoment);
  for (const TypeEquipment item : {TypeEquipment::GUN, TypeEquipment::ELECTRIC_RACKET, TypeEquipment::VAPE,
                                   TypeEquipment::SPECIAL_GUN, TypeEquipment::LIGHT_SABER}) {
    Play(item);
  }
  Explore("uiShopGirl", kFadeSeconds, [] { UI::Hub().OpenShopGirl(); });
  Explore("uISetting", kMoment, [] { UI::Hub().OpenSettings(); });
  WaitUntilTouchable(lobbyTile);
}

void Tour::Play(TypeEquipment item) {
  UI::UiController& hub = UI::Hub();
  UIGameplay& screen = *hub.PlayScreenOf(item);
  hub.OpenShop(item);
  Wait(kMoment);
  hub.StartGame(item);
  WaitUntilTouchable(screen.MobileInput().Owner());
  Use(screen, kMoment);

  const auto skinCount = static_cast<int>(PlayerDataManager::Instance()->DataTextureSkin.GetIcons(item).size());
  for (int id = 0; id < skinCount; ++id) {
    screen.UpdateNewSkin(id);
    Use(screen, id == 0 ? kLongHold : kMoment);
  }
  for (const Handle<Button>& button : ButtonsOf(screen.Owner())) {
    // Back would leave the screen before the round is over, so it is kept for the end, and the
    // settings are explored by Take.
    if (button == screen.btnBack || button == screen.btnSetting) continue;
    Click(*button);
    Use(screen, kMoment);
  }
  ExploreEntrance("suggest", "popupSuggest", kMoment);

  Click(*screen.btnBack);
  WaitUntilTouchable(Drive::GetObject(hub.ShopOf(item)->Owner().name + "/btnExit"));
  Click(Drive::GetObject(hub.ShopOf(item)->Owner().name + "/btnExit").Get<Button>());
  Wait(kFadeSeconds);
}

// The finger stays down through the shake, so the item gets both kinds of input at once.
void Tour::Use(const UIGameplay& screen, float seconds) {
  constexpr float kHardShake = 4;
  player.Press(0, Drive::PixelOf(screen.MobileInput().Owner()));
  Wait(seconds);
  player.Shake(kHardShake, kMoment);
  player.Release(0);
  DismissPopups();
}

// Any button may be the way out, so the screen is opened again as often as needed.
void Tour::Explore(std::string_view path, float secondsPerButton, const std::function<void()>& open) {
  auto& screen = Drive::GetObject(path).Get<UICanvas>();
  for (const Handle<Button>& button : ButtonsOf(screen.Owner())) {
    if (!screen.IsShow()) {
      open();
      Wait(kFadeSeconds);
    }
    // This comes before the check of the button, because closing a popup presses a button and runs
    // the game on, which can change what is offered.
    DismissPopups();
    if (!IsOffered(*button)) continue;
    Click(*button);
    Wait(secondsPerButton);
  }
  if (screen.IsShow()) screen.OnBackPressed();
  DismissPopups();
}

void Tour::ExploreEntrance(std::string_view name, std::string_view path, float secondsPerButton) {
  Drive::Words words(name);
  Explore(path, secondsPerButton, Drive::ParseEntrance(words));
}

// Past the hit test, which spares scrolling to every row.
void Tour::Click(Button& button) {
  // The event is raised directly, so this check is what keeps hidden and disabled buttons from
  // being pressed.
  if (!IsOffered(button)) return;
  button.clicked.Raise();
  Wait(kMoment);
}

void Tour::DismissPopups() {
  // A popup that does not exist gives null, and one that is hidden is passed over by Click.
  for (const char* path : {"PopupDialogCanvas/btnClose", "PopupRateGame/btnNoThanks"}) {
    if (const SceneObject* button = Drive::FindObject(path)) Click(button->Get<Button>());
  }
}

void Tour::Wait(float seconds) {
  // A part of a moment counts as a whole one: 0.25 s takes three steps. Looking for an ad after
  // each step keeps it from covering the rest of a long wait.
  for (; seconds > 0; seconds -= kMoment) {
    player.Wait(kMoment);
    if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(true);
  }
  player.Game().GetEngine().Paint(picture);
}

void Tour::WaitUntilTouchable(SceneObject& object) {
  // The check comes before the wait, so an object that is already free costs no time.
  for (int moment = 0; const auto obstacle = Drive::ObstacleTo(object); ++moment) {
    if (moment == kMostMoments) throw std::runtime_error(object.name + " stays out of reach: " + *obstacle);
    Wait(kMoment);
    DismissPopups();
  }
}

}  // namespace Halcyra
