#include "drive/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/Entrances.h"
#include "drive/Invariants.h"
#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/play/InputModes.h"
#include "game/play/UIGameplayItem.h"
#include "game/play/saber/UIGameplaySaber.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "services/local/LocalServices.h"

namespace Halcyra::Drive {
namespace {

constexpr int kFingers = 4;
// The combinations hold the hold area with one beyond those.
constexpr int kComboFinger = kFingers;
constexpr int kLongestWalk = 120;
// The win screen is the one with a delayed close, so it comes up most.
constexpr std::array<std::string_view, 8> kRewardScreens{"win",    "win",   "win",  "chests",
                                                         "reward", "wheel", "lose", "progress"};

// Every active object that handles a press.
std::vector<SceneObject*> Controls() {
  std::vector<SceneObject*> controls;
  for (const World* world : {&GameWorld(), &SystemLayer()}) {
    for (const Handle<Component>& component : world->FindAll<Component>()) {
      if (dynamic_cast<PointerHandler*>(component.Get())) controls.push_back(&component->Owner());
    }
  }
  return controls;
}

// The win screen's collect button closes it too, and so does the lose screen's retry.
bool LeadsBack(const SceneObject& control) {
  constexpr std::array<std::string_view, 9> kNames{"btnConfirm",  "btnDone",   "btnBack",        "btnExit", "btnClose",
                                                   "btnNoThanks", "btnAccept", "btnCollectGold", "btnRetry"};
  return std::count(kNames.begin(), kNames.end(), control.name) > 0;
}

// The screen whose refill dialog is open, if one is.
const UIGameplayItem* RefillDialogOwner() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  const auto* item = dynamic_cast<const UIGameplayItem*>(screen);
  if (!item || !UI::PopupDialogCanvas::Instantiated()) return nullptr;
  const Handle<UI::PopupDialogCanvas> dialog = UI::PopupDialogCanvas::Instance();
  const bool isOpen = dialog->Owner().IsActiveInHierarchy() && dialog->text->text == item->EmptyText();
  return isOpen ? item : nullptr;
}

bool IsSixthRefillDue() {
  constexpr int kRefillsBeforePrompt = 5;
  return RefillDialogOwner() && Prefs().GetInt("ShowRate") == 0 &&
         Prefs().GetInt("NumberReload") == kRefillsBeforePrompt;
}

bool IsInLobby() {
  SceneObject* tile = FindObject("UiMainLobby/btnShopVape");
  return tile && !ObstacleTo(*tile);
}

}  // namespace

Monkey::Monkey(Player& player) : player(player), random(player.host.clocks.RandomSeed()) {}

void Monkey::Play(int events) {
  Invariants watcher(player);
  invariants = &watcher;
  int event = 0;
  try {
    for (; event < events; ++event) {
      MakeRandomMove();
      player.transcript.Mark();  // Or the transcript would be what grows.
    }
    WalkBackToLobby();
  } catch (const std::exception& error) {
    invariants = nullptr;
    throw std::runtime_error(fmt::format("event {} with --seed {}: {}", event + 1, player.options.seed, error.what()));
  }
  invariants = nullptr;

  for (const std::string& screen : watcher.ScreensReached()) player.Print("monkey reached " + screen);
  const Invariants::Census& peak = watcher.Peak();
  player.Print(fmt::format("monkey peak {} objects, {} tweens, {} routines", peak.objects, peak.tweens, peak.routines));
}

void Monkey::MakeRandomMove() {
  // The sixth refill opens the rate prompt once for the whole installation, so it is seldom left to chance.
  if (IsSixthRefillDue() && OneIn(2)) return RefillThenCover();
  static constexpr std::array<Move, 25> kMoves{{{3400, &Monkey::TapControl},    {500, &Monkey::TapAnywhere},
                                                {700, &Monkey::Hold},           {1200, &Monkey::PressOrLiftFinger},
                                                {400, &Monkey::SlideFinger},    {400, &Monkey::Drag},
                                                {500, &Monkey::Shake},          {1500, &Monkey::Wait},
                                                {900, &Monkey::DealWithAd},     {150, &Monkey::ChangeAdSupply},
                                                {250, &Monkey::ChangeNetwork},  {5, &Monkey::ChangeConsent},
                                                {50, &Monkey::Leave},           {42, &Monkey::MoveClock},
                                                {3, &Monkey::Restart},          {60, &Monkey::FireAndBoost},
                                                {60, &Monkey::BackDuringFire},  {80, &Monkey::CoverPlay},
                                                {60, &Monkey::OpenRewardTwice}, {40, &Monkey::EmptyThenCover},
                                                {40, &Monkey::BoostThenFire},   {40, &Monkey::BreatheOutThenCover},
                                                {40, &Monkey::RefillThenCover}, {40, &Monkey::ColourThenLeave}}};
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  int roll = random.Int(0, total);
  const auto* move = kMoves.begin();
  for (; roll >= move->weight; ++move) roll -= move->weight;
  (this->*move->make)();
}

void Monkey::WalkBackToLobby() {
  player.host.phone.isOnline = true;
  for (int finger = 0; finger < kFingers; ++finger) {
    if (player.IsDown(finger)) player.Release(finger);
  }
  for (int step = 0; step < kLongestWalk; ++step) {
    player.Wait(1);
    if (IsInLobby()) return;
    if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(false);
    for (SceneObject* control : Controls()) {
      if (!LeadsBack(*control) || ObstacleTo(*control)) continue;
      player.Tap(PixelOf(*control));
      break;
    }
  }
  SceneObject* tile = FindObject("UiMainLobby/btnShopVape");
  throw std::runtime_error("there is no way back to the lobby, whose tiles " +
                           (tile ? ObstacleTo(*tile).value_or("are free") : std::string("are missing")));
}

void Monkey::TapControl() { player.Tap(ControlPixel()); }

void Monkey::TapAnywhere() { player.Tap(AnyPixel()); }

// In the middle, where the item is.
void Monkey::Hold() { player.Drag(Vec2(player.options.size) * 0.5f, Vec2(0), random.Float(0, OneIn(8) ? 6 : 1)); }

void Monkey::PressOrLiftFinger() {
  const int finger = random.Int(0, kFingers);
  if (player.IsDown(finger)) {
    player.Release(finger);
  } else {
    player.Press(finger, OneIn(2) ? ControlPixel() : AnyPixel());
  }
}

void Monkey::SlideFinger() {
  const int finger = random.Int(0, kFingers);
  if (player.IsDown(finger)) player.Move(finger, AnyPixel());
}

void Monkey::Drag() {
  const Vec2 start = ControlPixel();
  const Vec2 way = random.InUnitCircle() * 900.0f;
  player.Drag(start, way, random.Float(0, 0.4f));
}

void Monkey::Shake() {
  const float g = random.Float(0, 5);
  player.Shake(g, random.Float(0, 0.6f));
}

void Monkey::Wait() { player.Wait(random.Float(0, OneIn(10) ? 3 : 0.5f)); }

void Monkey::DealWithAd() {
  if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(OneIn(2));
}

void Monkey::ChangeAdSupply() {
  constexpr std::array kSupplies{AdSupply::Fill, AdSupply::Fill, AdSupply::NoFill, AdSupply::NoShow};
  const AdSupply supply = random.Pick(kSupplies);
  random.Pick(player.conditions.adSupply) = supply;
}

void Monkey::ChangeNetwork() { player.host.phone.isOnline = !OneIn(10); }

void Monkey::ChangeConsent() {
  constexpr std::array kAnswers{ConsentAnswer::Granted, ConsentAnswer::Granted, ConsentAnswer::Ask,
                                ConsentAnswer::Ask,     ConsentAnswer::Refused, ConsentAnswer::Error};
  player.conditions.consent = random.Pick(kAnswers);
}

void Monkey::Leave() { player.LeaveFor(random.Float(0, 120)); }

void Monkey::MoveClock() { player.host.clocks.now.seconds += random.Float(-1, 2) * (OneIn(2) ? 60 : kSecondsPerDay); }

void Monkey::Restart() {
  player.Quit();
  // The one that is left is the watcher of the invariants.
  if (Object::LiveCount() > 1) throw std::runtime_error("objects have outlived their run");
  player.Launch();
}

// A boost whose video pays while the item is held, or just before it is held. A gun then runs dry as the boosted
// magazine comes.
void Monkey::FireAndBoost() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen) return;
  PickTouchMode(*screen);
  const bool firesFirst = OneIn(2) && PressHoldArea(*screen);
  if (firesFirst) player.Wait(random.Float(0, 1.5f));
  TapIfTouchable(screen->btnBoostEnergy->Owner());
  if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(!OneIn(4));
  LiftHoldArea();
  if (PressHoldArea(*screen)) player.Wait(random.Float(0, 4));
  LiftHoldArea();
}

// Leaving while the item runs out. A full gauge lasts 5 s.
void Monkey::BackDuringFire() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen) return;
  PickTouchMode(*screen);
  if (!PressHoldArea(*screen)) return;
  player.Wait(random.Float(0, OneIn(2) ? 1.5f : 6));
  TapIfTouchable(screen->btnBack->Owner());
  player.Wait(random.Float(0, 1.5f));
  LiftHoldArea();
}

// Settings over play that goes on without a finger: shakes in shake mode, or the saber lit by its colour panel. Its
// button may also bring the ad-break notice.
void Monkey::CoverPlay() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen) return;
  auto* item = dynamic_cast<UIGameplayItem*>(screen);
  auto* saber = dynamic_cast<UIGameplaySaber*>(screen);
  if (saber && OneIn(2)) {
    TapIfTouchable(saber->btnColor->Owner());
  } else if (item && item->inputModes) {
    TapIfTouchable(item->inputModes->BtnInputType.back()->Owner());
  }
  if (OneIn(4)) PressHoldArea(*screen);
  TapIfTouchable(screen->btnSetting->Owner());
  if (OneIn(2)) {
    player.Shake(random.Float(1, 5), random.Float(0.2f, 1));
  } else {
    player.Wait(random.Float(0, 6));
  }
  LiftHoldArea();
}

// Opens a reward screen, perhaps touches it, and opens it again before what the first opening began has ended. Only
// from the lobby, where a flow would open them: over play, a shop or the settings they would leave two screens usable.
// So the touches end once the first has closed and left the lobby's buttons free.
void Monkey::OpenRewardTwice() {
  if (!IsInLobby()) return;
  const std::string_view name = random.Pick(kRewardScreens);
  const Entrance open = EntranceNamed(name);
  for (int opening = 0; opening < 2; ++opening) {
    if (opening > 0) {
      player.Wait(random.Float(0, 0.8f));
      for (int taps = random.Int(0, 3); taps > 0 && !IsInLobby(); --taps) {
        TapControl();
        player.Wait(random.Float(0, 0.5f));
      }
    }
    open();
    if (name == "win") invariants->NoteWinOpened();
  }
}

// The last shot, the last of the energy or juice, and at once a cover that the empty report lands under.
void Monkey::EmptyThenCover() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen) return;
  PickTouchMode(*screen);
  HoldUntilLevel(*screen, 0, 8);
  LiftHoldArea();
  player.Wait(random.Float(0, 0.3f));
  CoverSoon(*screen);
}

// A boost with a few rounds left, and those rounds fired before the boosted magazine lands.
void Monkey::BoostThenFire() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen) return;
  PickTouchMode(*screen);
  HoldUntilLevel(*screen, static_cast<float>(random.Int(0, 5)), 8);
  LiftHoldArea();
  TapIfTouchable(screen->btnBoostEnergy->Owner());
  if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(!OneIn(4));
  HoldUntilLevel(*screen, 0, random.Float(0, 1.5f));
  LiftHoldArea();
  if (RefillDialogOwner() && OneIn(2)) TapIfTouchable(UI::PopupDialogCanvas::Instance()->btnClose->Owner());
}

// A breath let out, which flickers the torch, and then a cover or the network gone.
void Monkey::BreatheOutThenCover() {
  UIGameplay* screen = GameManager::Instance() ? PlayingScreen() : nullptr;
  if (!screen || !PressHoldArea(*screen)) return;
  player.Wait(random.Float(0.2f, 3));
  LiftHoldArea();
  player.Wait(random.Float(0, 0.2f));
  CoverSoon(*screen);
}

// A refill, the sixth perhaps, whose rate prompt is due half a second later, and the settings before it comes.
void Monkey::RefillThenCover() {
  if (!RefillDialogOwner()) return;
  UIGameplay* screen = PlayingScreen();
  TapIfTouchable(UI::PopupDialogCanvas::Instance()->btnClose->Owner());
  player.Wait(random.Float(0, 0.45f));
  CoverSoon(*screen);
}

// The colour panel lights the saber and asks for an interstitial; then an ad, or a trip to the background.
void Monkey::ColourThenLeave() {
  auto* saber = dynamic_cast<UIGameplaySaber*>(GameManager::Instance() ? PlayingScreen() : nullptr);
  if (!saber || !TapIfTouchable(saber->btnColor->Owner())) return;
  if (OneIn(2)) {
    player.Wait(random.Float(1.5f, 3));
    if (player.Game().GetServices().IsAdOnScreen()) player.CloseAd(OneIn(2));
  } else {
    player.LeaveFor(random.Float(0, 30));
  }
  player.Wait(random.Float(0, 1));
}

// The item chosen least often so far, by way of its shop and one of the first cards there, so that every item is
// reached however many skins its shop holds.
void Monkey::PlayAnItem() {
  struct Way {
    const char* tile;
    const char* shop;
  };
  constexpr std::array<Way, 4> kWays{{{"UiMainLobby/btnShopGun", "ShopGun"},
                                      {"UiMainLobby/btnShopSpecialGun", "ShopSpecialGun"},
                                      {"UiMainLobby/btnShopSaber", "ShopSaber"},
                                      {"UiMainLobby/btnShopVape", "ShopVape"}}};
  constexpr int kFirstCards = 3;
  constexpr float kLongestFade = 2;
  if (!IsInLobby()) return;
  const auto least =
      static_cast<size_t>(std::min_element(itemsChosen.begin(), itemsChosen.end()) - itemsChosen.begin());
  ++itemsChosen.at(least);
  TapIfTouchable(GetObject(kWays.at(least).tile));
  const std::string card = fmt::format("{}/Item_{}/USE", kWays.at(least).shop, random.Int(0, kFirstCards));
  constexpr float kStep = 0.1f;
  for (float waited = 0; waited < kLongestFade; waited += kStep) {
    player.Wait(kStep);
    SceneObject* use = FindObject(card);
    if (use && TapIfTouchable(*use)) return;
  }
}

void Monkey::HoldUntilLevel(const UIGameplay& screen, float level, float seconds) {
  if (!PressHoldArea(screen)) return;
  constexpr float kStep = 1.0f / 60;
  for (float held = 0; held < seconds; held += kStep) {
    const std::optional<float> left = LevelOf(screen);
    if (!left || *left <= level || !player.IsDown(kComboFinger)) return;
    player.Wait(kStep);
  }
}

void Monkey::CoverSoon(UIGameplay& screen) {
  switch (random.Int(0, 3)) {
    case 0:
      player.host.phone.isOnline = false;
      player.Wait(random.Float(0, 12));
      player.host.phone.isOnline = true;
      break;
    case 1:
      TapIfTouchable(screen.btnZoom->Owner());  // It asks for an interstitial, which the notice comes before.
      player.Wait(random.Float(0, 3));
      break;
    default:
      TapIfTouchable(screen.btnSetting->Owner());
      player.Wait(random.Float(0, 2));
      break;
  }
}

bool Monkey::TapIfTouchable(SceneObject& control) {
  if (ObstacleTo(control)) return false;
  player.Tap(PixelOf(control));
  return true;
}

bool Monkey::PressHoldArea(const UIGameplay& screen) {
  SceneObject& area = screen.MobileInput().Owner();
  if (player.IsDown(kComboFinger) || ObstacleTo(area)) return false;
  player.Press(kComboFinger, PixelOf(area));
  return true;
}

void Monkey::LiftHoldArea() {
  if (player.IsDown(kComboFinger)) player.Release(kComboFinger);
}

// One of the modes that fire while the area is held, now and then.
void Monkey::PickTouchMode(const UIGameplay& screen) {
  const auto* item = dynamic_cast<const UIGameplayItem*>(&screen);
  if (!item || !item->inputModes || OneIn(2)) return;
  const auto& buttons = item->inputModes->BtnInputType;
  TapIfTouchable(buttons.at(static_cast<size_t>(random.Int(0, static_cast<int>(buttons.size()) - 1)))->Owner());
}

Vec2 Monkey::AnyPixel() { return Vec2(random.InBox(Vec3(0), Vec3(player.options.size, 0))); }

Vec2 Monkey::ControlPixel() {
  std::vector<SceneObject*> controls = Controls();
  while (!controls.empty()) {
    std::swap(random.Pick(controls), controls.back());
    if (!ObstacleTo(*controls.back())) return PixelOf(*controls.back());
    controls.pop_back();
  }
  return AnyPixel();
}

}  // namespace Halcyra::Drive
