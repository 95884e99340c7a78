/*
 * Maps the words of the `open` command to functions that open a screen directly. Each function
 * searches the game world for its screen when called, not when parsed, so a script can be read
 * before the game runs. Most then show the screen and, where it needs data, initialise it. The
 * functions capture nothing, which lets them convert to the plain pointers that Entrance is.
 */
#include "drive/Entrances.h"

#include <stdexcept>

#include "drive/Words.h"
#include "engine/scene/World.h"
#include "game/ads/PopupGDPR.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/Constants.h"
#include "game/play/UIGameplay.h"
#include "game/screens/UiController.h"
#include "game/screens/rewards/LuckyWheel.h"
#include "game/screens/rewards/PopupChestKey.h"
#include "game/screens/rewards/PopupRewardEndGame.h"
#include "game/screens/rewards/PopupShowRewards.h"
#include "game/screens/rewards/UiLose.h"
#include "game/screens/rewards/UiWin.h"

namespace Halcyra::Drive {
namespace {

// Searches depth first, an object before its children, so the first T in tree order wins.
template <typename T>
T* FindAmong(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  for (const auto& object : objects) {
    if (T* own = object->Find<T>()) return own;
    if (T* below = FindAmong<T>(object->Children())) return below;
  }
  return nullptr;
}

// Hidden screens count too.
template <typename T>
T& The() {
  T* screen = FindAmong<T>(GameWorld().Roots());
  if (!screen) throw std::runtime_error("the main scene has not loaded yet");
  return *screen;
}

// For the item in play. Outside play it is for the racket, the one item whose skins a launch leaves locked.
void Suggest() {
  auto& hub = The<UI::UiController>();
  // The racket's screen is the fallback, and the loop replaces it if another is playing.
  Handle<UIGameplay> screen = hub.UiGameplayRacket;
  for (const Handle<UIGameplay>& other : GameWorld().FindAll<UIGameplay>()) {
    if (other->IsPlaying()) screen = other;
  }
  hub.ShowPopupSuggest(*screen, screen->typeEquipment);
}

template <typename T>
T& Shown() {
  T& screen = The<T>();
  // The screen is shown first, so an Init called on the result acts on a screen already shown.
  screen.Show(true);
  return screen;
}

// The reward table must hold at least one entry, as front() requires.
const RewardEndGame& FirstReward() { return The<PlayerDataManager>().DataRewardEndGame.Datas.front(); }

}  // namespace

Entrance ParseEntrance(Words& words) {
  return words.OneOf<Entrance>({
      {"racket", [] { The<UI::UiController>().OpenUIGameplayRacket(); }},
      {"suggest", Suggest},
      {"wheel", [] { Shown<UI::LuckyWheel>(); }},
      {"chests", [] { Shown<UI::PopupChestKey>().Init(FirstReward()); }},
      {"win", [] { Shown<UI::UiWin>().Init(Constants::GOLD_WIN); }},
      {"lose", [] { Shown<UI::UiLose>(); }},
      {"progress", [] { Shown<UI::PopupShowRewards>(); }},
      {"reward", [] { Shown<UI::PopupRewardEndGame>().Init(FirstReward(), TypeDialogReward::END_GAME); }},
      {"consent", [] { The<PopupGDPR>().IsChecked(); }},
  });
}

Entrance EntranceNamed(std::string_view name) {
  // Wraps the name as a line of one word, so both ways in share the table above.
  Words words(name);
  return ParseEntrance(words);
}

}  // namespace Halcyra::Drive
