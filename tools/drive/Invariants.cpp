/*
 * Checks the whole game after each of the player's steps and throws on the first breach. The
 * constructor subscribes to the step, to vibrations and to ad events. The latter two only set
 * flags or wrap the reward, and Check draws the conclusions once the frame is over. Leaks and
 * gauges are checked from the start, the play screens, shops and sounds once there is a
 * GameManager. Rules that need a memory of earlier frames are kept in the watches, which Check
 * calls in a fixed order.
 */
#include "drive/Invariants.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/play/gun/Gun.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra::Drive {
namespace {

constexpr std::array kItems{TypeEquipment::GUN, TypeEquipment::ELECTRIC_RACKET, TypeEquipment::VAPE,
                            TypeEquipment::SPECIAL_GUN, TypeEquipment::LIGHT_SABER};

// Everything that a player can reach.
constexpr std::array kScreens{"ConsentForm",
                              "UiMainLobby",
                              "ShopGun",
                              "ShopSpecialGun",
                              "ShopSaber",
                              "ShopVape",
                              "ShopRacket",
                              "UiGameplayGun",
                              "UiGameplaySpecialGun",
                              "UiGameplaySaber",
                              "UiGameplayVape",
                              "uiShopGirl",
                              "uISetting",
                              "PopupDialogCanvas",
                              "PopupRateGame",
                              "ReviewSheet",
                              "PopupNoInternet/Panel",
                              "PopupAdNotiBreak",
                              "TestAd"};
// Screens are looked for on frames 0, 16, 32 and so on, so one that is open more briefly can go
// unrecorded.
constexpr uint64_t kFramesBetweenLooks = 16;

// A channel may take this long to fade out.
constexpr float kFadeOutSeconds = 1;
// Far above what full pools hold, and soon passed by anything that leaks.
constexpr Invariants::Census kCeiling{8000, 250, 250};

void Demand(bool condition, std::string_view breach) {
  if (!condition) throw std::runtime_error(std::string(breach));
}

void CheckGauges(const SceneObject& object) {
  // Returning here skips the children too, so a gauge under a hidden parent is not judged.
  if (!object.IsActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const auto* image = dynamic_cast<const Image*>(component->AsVisual());
    // Written as a negated range so that NaN, which fails both comparisons, is a breach as well.
    if (image && !(image->fillAmount >= 0 && image->fillAmount <= 1)) {
      throw std::runtime_error(fmt::format("the gauge {} reads {}", object.name, image->fillAmount));
    }
  }
  for (const auto& child : object.Children()) CheckGauges(*child);
}

// Passes screens that are not for guns, and a gun screen without a current gun. With a bulletMax
// of 30 the count may lie between 0 and 90.
void CheckMagazine(const UIGameplay& screen) {
  const auto* gunScreen = dynamic_cast<const UIGameplayGun*>(&screen);
  const Gun* gun = gunScreen ? gunScreen->CurrentGun().Get() : nullptr;
  Demand(!gun || (gun->CurrentBullet() >= 0 && gun->CurrentBullet() <= 3 * gun->bulletMax),
         "a magazine is out of range");
}

}  // namespace

Invariants::Invariants(Player& player)
    : player(player), coverWatch(player, *this), adLoadWatch(player, *this), saberTorchWatch(player, *this) {
  player.stepped.Add(this, &Invariants::Check);
  player.host.phone.vibrated.Add(this, [this](int64_t) { hasVibrated = true; });
  player.conditions.adEvent.Add(this, [this](AdKind kind, std::string_view what, std::string_view placement) {
    // An ad's reward is wrapped as the ad is shown, before it can pay.
    if (what == "show" && (kind == AdKind::Rewarded || kind == AdKind::Interstitial)) CountPayments(placement);
  });
}

void Invariants::Check() {
  // The flag is set inside the reward callback and raised here, so that the exception leaves
  // through the step and not through the ad's own code.
  Demand(!wasPaidTwice, "one ad paid its reward twice");
  CheckCensus();
  for (const auto& root : GameWorld().Roots()) CheckGauges(*root);
  if (SystemLayer().clock.Frame() % kFramesBetweenLooks == 0) NoteScreens();
  // The hub, shops and sounds are not asked for until the game's manager exists.
  if (!GameManager::Instance()) return;

  int playScreens = 0;
  int shops = 0;
  for (const TypeEquipment item : kItems) {
    const UIGameplay& screen = *UI::Hub().PlayScreenOf(item);
    // Both true or both false is fine. A screen that plays while hidden, or shows without playing,
    // is a breach.
    Demand(screen.IsPlaying() == screen.Owner().IsActiveInHierarchy(), "a play screen shows, or plays, but not both");
    CheckMagazine(screen);
    playScreens += screen.IsPlaying() ? 1 : 0;
    shops += UI::Hub().ShopOf(item)->Owner().IsActiveInHierarchy() ? 1 : 0;
  }
  Demand(playScreens <= 1, "two play screens are open");
  Demand(shops <= 1, "two shops are open");
  CheckQuiet(playScreens > 0);

  UIGameplay* playing = PlayingScreen();
  CheckRefillDialog(playing);
  CheckTopDialog();
  // Has to run before saberTorchWatch, which needs to know whether play is covered.
  const bool isCovered = coverWatch.Check(playing);
  boostWatch.Check(playing);
  saberTorchWatch.Check(playing, isCovered);
  adLoadWatch.Check();
  winWatch.Check();
  shellWatch.Check();
}

// The frame in which play ends may still have had a shot in it.
void Invariants::CheckQuiet(bool isPlaying) {
  // Cleared in each frame, in play too, so that a vibration during play is not blamed on a later
  // frame.
  const bool vibrated = std::exchange(hasVibrated, false);
  if (isPlaying) {
    secondsSincePlay = 0;
    return;
  }
  Demand(!player.host.phone.IsTorchOn(), "the torch burns outside play");
  // secondsSincePlay is still 0 in the first frame after play, which excuses a vibration from the
  // final shot.
  Demand(!vibrated || secondsSincePlay == 0, "the phone vibrates outside play");
  // Paused frames do not count, so a pause cannot use up the time allowed for fading out.
  if (!Engine::Current().IsGamePaused()) secondsSincePlay += GameWorld().clock.FrameTime();
  if (secondsSincePlay < kFadeOutSeconds) return;

  const SoundManager& sound = *SoundManager::Instance();
  for (const auto& channel :
       {sound.gameplaySound, sound.gameplaySoundSub1, sound.gameplaySoundSub2, sound.gameplaySoundSub3}) {
    Demand(!channel->IsLooping(), "a gameplay sound loops outside play");
  }
}

// Adds up both worlds and tests the peaks. This finds the same breach as testing the current
// counts would, since the first excess already throws.
void Invariants::CheckCensus() {
  const World& game = GameWorld();
  const World& system = SystemLayer();
  peak.objects = std::max(peak.objects, Object::LiveCount());
  peak.tweens = std::max(peak.tweens, game.Facility<Tweener>().Count() + system.Facility<Tweener>().Count());
  peak.routines = std::max(peak.routines, game.GetScheduler().Count() + system.GetScheduler().Count());
  Demand(peak.objects <= kCeiling.objects, "objects are piling up");
  Demand(peak.tweens <= kCeiling.tweens, "tweens are piling up");
  Demand(peak.routines <= kCeiling.routines, "routines or timed calls are piling up");
}

void Invariants::NoteScreens() {
  for (const char* path : kScreens) {
    // Each screen is recorded once, and its path is not looked up again after that.
    if (screensReached.contains(path)) continue;
    const SceneObject* screen = FindObject(path);
    if (screen && screen->IsActiveInHierarchy()) screensReached.insert(path);
  }
}

// Wraps the action that the ad now showing will pay with.
void Invariants::CountPayments(std::string_view placement) {
  // A reference, so the assignment below replaces the manager's own action.
  Action& reward = AdManager::Instance()->onGetReward;
  if (!reward) return;
  // The old action is captured by copy before it is overwritten, and the placement is copied
  // because the view may end with the event. isPaid is shared by the copies of this action, so a
  // second call counts through whichever copy it comes. Each show gets a fresh flag.
  reward = {this, [this, pay = reward, placement = std::string(placement), isPaid = std::make_shared<bool>(false)] {
              if (std::exchange(*isPaid, true)) wasPaidTwice = true;
              // Noted before pay() runs, so boostWatch is told while the reward has not yet taken
              // effect.
              boostWatch.NotePaid(PlayingScreen(), placement);
              pay();
            }};
}

}  // namespace Halcyra::Drive
