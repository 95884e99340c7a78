#include "drive/Watches.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNotiBreak.h"
#include "game/ads/MaxMediationController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/InputModes.h"
#include "game/play/UIGameplayEnergy.h"
#include "game/play/device/ShakeDetecter.h"
#include "game/play/gun/BulletShell.h"
#include "game/play/gun/Gun.h"
#include "game/play/saber/Saber.h"
#include "game/play/saber/UIGameplaySaber.h"
#include "game/play/strips/SlidingPanel.h"
#include "game/play/vape/UIGameplayVape.h"
#include "game/play/vape/Vape.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"
#include "game/screens/popups/PopupDialogCanvas.h"
#include "game/screens/popups/PopupRateGame.h"
#include "game/screens/rewards/UiWin.h"
#include "game/screens/settings/UISetting.h"
#include "game/screens/shops/ShopCharacter.h"
#include "services/MediationService.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"
#include "services/local/LocalServices.h"

namespace Halcyra::Drive {
namespace {

constexpr std::array kItems{TypeEquipment::GUN, TypeEquipment::ELECTRIC_RACKET, TypeEquipment::VAPE,
                            TypeEquipment::SPECIAL_GUN, TypeEquipment::LIGHT_SABER};

// The longest that what an input began may go on under a cover: a burst of three at the slowest burst rate.
constexpr double kCoverGraceSeconds = 0.3;
// A shell waits 3 s before it goes back.
constexpr double kLongestShellFlight = 3.5;

void Demand(bool condition, std::string_view breach) {
  if (!condition) throw std::runtime_error(std::string(breach));
}

bool IsShown(const SceneObject& object) { return object.IsActiveInHierarchy(); }

template <typename Popup>
bool IsShown() {
  if (!Popup::Instantiated()) return false;  // Asking for the instance would make it.
  const Handle<Popup> popup = Popup::Instance();
  return popup && IsShown(popup->Owner());
}

// The caption of the dialog that each item opens when it runs out, as its screen has it.
std::string_view RefillTextOf(TypeEquipment item) {
  return dynamic_cast<const UIGameplayItem&>(*UI::Hub().PlayScreenOf(item)).EmptyText();
}

bool IsRefillText(std::string_view text) {
  return std::any_of(kItems.begin(), kItems.end(), [text](TypeEquipment item) { return RefillTextOf(item) == text; });
}

// The ways by which play may go on: for the one who reads a breach.
std::string WayIn(const UIGameplay& screen) {
  std::string ways;
  if (screen.IsInputHolding()) ways += ", with the hold area held";
  const auto* item = dynamic_cast<const UIGameplayItem*>(&screen);
  if (item && item->inputModes && item->inputModes->IsShakeMode()) ways += ", in shake mode";
  const auto* saber = dynamic_cast<const UIGameplaySaber*>(&screen);
  if (saber && saber->colorRectTransform->IsOpen()) ways += ", with the colour panel open";
  return ways;
}

}  // namespace

std::optional<float> LevelOf(const UIGameplay& screen) {
  if (const auto* gunScreen = dynamic_cast<const UIGameplayGun*>(&screen)) {
    const Handle<Gun> gun = gunScreen->CurrentGun();
    return gun ? std::optional<float>(static_cast<float>(gun->CurrentBullet())) : std::nullopt;
  }
  if (const auto* energyScreen = dynamic_cast<const UIGameplayEnergy*>(&screen)) return energyScreen->CurrentEnergy();
  if (const auto* vapeScreen = dynamic_cast<const UIGameplayVape*>(&screen)) {
    const Handle<Vape> vape = vapeScreen->CurrentVape();
    return vape ? std::optional<float>(vape->CurrentJuice()) : std::nullopt;
  }
  return std::nullopt;
}

UIGameplay* PlayingScreen() {
  for (const TypeEquipment item : kItems) {
    const Handle<UIGameplay> screen = UI::Hub().PlayScreenOf(item);
    if (screen->IsPlaying()) return screen.Get();
  }
  return nullptr;
}

// The shop and the lobby come first, for a dialog left over from play stands over one of them.
void CheckRefillDialog(const UIGameplay* playing) {
  const UI::UiController& hub = UI::Hub();
  const bool isSettingsShown = IsShown(hub.uISetting->Owner());
  Demand(!isSettingsShown || !IsShown<UI::PopupRateGame>(), "the rate prompt is open over the settings");
  if (!IsShown<UI::PopupDialogCanvas>()) return;
  const std::string& text = UI::PopupDialogCanvas::Instance()->text->text;
  if (!IsRefillText(text)) return;

  Demand(!isSettingsShown, fmt::format("the dialog \"{}\" is open over the settings", text));
  for (const TypeEquipment item : kItems) {
    Demand(!IsShown(hub.ShopOf(item)->Owner()), fmt::format("the dialog \"{}\" is open over a shop", text));
  }
  // The lobby stays under play.
  Demand(playing || !IsShown(hub.UiMainLobby->Owner()), fmt::format("the dialog \"{}\" is open over the lobby", text));
  Demand(playing && RefillTextOf(playing->typeEquipment) == text,
         fmt::format("the dialog \"{}\" is open outside the play of its item", text));
  const std::optional<float> level = LevelOf(*playing);
  Demand(level && *level <= 0, fmt::format("the dialog \"{}\" is open over {} left", text, level.value_or(0)));
}

namespace {

// The dialogs that buttons lie on, as the hub or their singletons hold them.
std::vector<SceneObject*> ShownDialogs() {
  std::vector<SceneObject*> dialogs;
  if (SceneObject& settings = UI::Hub().uISetting->Owner(); IsShown(settings)) dialogs.push_back(&settings);
  if (IsShown<UI::PopupDialogCanvas>()) dialogs.push_back(&UI::PopupDialogCanvas::Instance()->Owner());
  if (IsShown<UI::PopupRateGame>()) dialogs.push_back(&UI::PopupRateGame::Instance()->Owner());
  return dialogs;
}

void CollectButtons(SceneObject& object, std::vector<SceneObject*>& buttons) {
  if (!IsShown(object)) return;
  if (object.Find<Button>()) buttons.push_back(&object);
  for (const auto& child : object.Children()) CollectButtons(*child, buttons);
}

// The panel of the dialog that the button lies on, if it has one.
const SceneObject* PanelOf(const SceneObject& button, const SceneObject& dialog) {
  for (const SceneObject* part = button.Parent(); part && part != &dialog; part = part->Parent()) {
    if (part->name == "Panel") return part;
  }
  return nullptr;
}

// Its middle on its panel, and its middle and four points towards its corners within reach, so that a button below
// its panel, half under an ad or off the screen is found.
void CheckWhollyTouchable(SceneObject& button, const SceneObject& dialog) {
  constexpr float kInset = 0.15f;
  const Rect bounds = button.WorldBounds();
  const Vec2 size = bounds.Size();
  const Vec2 pixels = Screen::Current().PixelSize();
  const SceneObject* handler = Input::HandlerOf(&button);
  const SceneObject* panel = PanelOf(button, dialog);
  Demand(!panel || panel->WorldBounds().Contains(bounds.Centre()),
         fmt::format("{}/{} lies off its panel", dialog.name, button.name));
  for (const Vec2 at :
       {Vec2(0.5f), Vec2(kInset), Vec2(1 - kInset, kInset), Vec2(kInset, 1 - kInset), Vec2(1 - kInset)}) {
    const Vec2 pixel = Screen::Current().WorldToPixel(bounds.min + size * at);
    const std::string name = fmt::format("{}/{}", dialog.name, button.name);
    Demand(pixel.x >= 0 && pixel.y >= 0 && pixel.x < pixels.x && pixel.y < pixels.y,
           fmt::format("{} reaches beyond the screen", name));
    SceneObject* hit = Input::Current().HitTest(pixel);
    Demand(hit && Input::HandlerOf(hit) == handler,
           fmt::format("{} lies under {}", name, hit ? hit->name : std::string("nothing")));
  }
}

}  // namespace

// The dialog on top is the one that a touch in its middle reaches. A full-screen ad stands over them all.
void CheckTopDialog() {
  if (Engine::Current().IsGamePaused()) return;
  for (SceneObject* dialog : ShownDialogs()) {
    const Vec2 middle = Screen::Current().WorldToPixel(dialog->WorldBounds().Centre());
    if (!IsWithin(Input::Current().HitTest(middle), *dialog)) continue;
    std::vector<SceneObject*> buttons;
    CollectButtons(*dialog, buttons);
    for (SceneObject* button : buttons) CheckWhollyTouchable(*button, *dialog);
  }
}

CoverWatch::CoverWatch(Player& player, Object& owner) : player(player) {
  player.host.phone.vibrated.Add(&owner, [this](int64_t) { hasVibrated = true; });
  player.conditions.adEvent.Add(&owner, [this](AdKind, std::string_view what, std::string_view) {
    hasAdClosed = hasAdClosed || what == "close";
  });
}

bool CoverWatch::Check(UIGameplay* playing) {
  const bool vibrated = std::exchange(hasVibrated, false);
  const bool adClosed = std::exchange(hasAdClosed, false);
  const std::vector<std::string> covers = playing ? CoversOfPlay() : std::vector<std::string>{};
  const bool isCovered = !covers.empty();
  const Reading now = playing ? Read(*playing) : Reading{};
  const double time = SystemLayer().clock.Time();
  // Play may have gone on between one ad and the next, or between a dialog that closed and another that opened in the
  // same frame: whatever covered it before and is gone.
  const bool hasCoverGone = std::ranges::any_of(
      coversBefore, [&covers](const std::string& cover) { return std::ranges::find(covers, cover) == covers.end(); });
  if (isCovered && (coversBefore.empty() || hasCoverGone || adClosed)) coveredSince = time;

  // Dark and quiet from the frame in which the cover came.
  const std::string where = isCovered ? fmt::format("under {}{}", fmt::join(covers, " and "), WayIn(*playing)) : "";
  if (isCovered) {
    Demand(!player.host.phone.IsTorchOn(), "the torch is lit " + where);
    Demand(!playing->flashFrontScreen->IsActiveInHierarchy(), "the front flash shows " + where);
    const SoundManager& sound = *SoundManager::Instance();
    for (const auto& channel :
         {sound.gameplaySound, sound.gameplaySoundSub1, sound.gameplaySoundSub2, sound.gameplaySoundSub3}) {
      Demand(!channel->IsLooping(), fmt::format("{} loops {}", channel->Owner().name, where));
    }
  }

  const bool isSettled =
      isCovered && !coversBefore.empty() && playing == screenBefore.Get() && time - coveredSince > kCoverGraceSeconds;
  if (isSettled) {
    Demand(!vibrated, "the phone vibrates " + where);
    const bool isGun = dynamic_cast<const UIGameplayGun*>(playing) != nullptr;
    Demand(!HasDrained(now), fmt::format("{} {}", isGun ? "the gun fires" : "a gauge drains", where));
  }
  coversBefore = covers;
  before = now;
  screenBefore = playing;
  return isCovered;
}

std::vector<std::string> CoverWatch::CoversOfPlay() {
  std::vector<std::string> covers;
  const auto note = [&covers](bool isCovering, std::string name) {
    if (isCovering) covers.push_back(std::move(name));
  };
  const UI::UiController& hub = UI::Hub();
  note(IsShown(hub.uISetting->Owner()), "Settings");
  if (IsShown<UI::PopupDialogCanvas>()) {
    covers.push_back(fmt::format("the dialog \"{}\"", UI::PopupDialogCanvas::Instance()->text->text));
  }
  note(IsShown<UI::PopupRateGame>(), "the rate popup");
  if (!reviewSheet) reviewSheet = FindObject("ReviewSheet");
  note(reviewSheet && IsShown(*reviewSheet), "the review sheet");
  note(GameWorld().clock.timeScale == 0, "the connectivity popup");
  note(IsShown(hub.PopupAdNotiBreak->Owner()), "the ad-break notice");
  note(IsShown(hub.fadingPanel->Owner()), "the fade");
  note(player.Game().GetServices().IsAdOnScreen(), "a full-screen ad");
  return covers;
}

CoverWatch::Reading CoverWatch::Read(UIGameplay& screen) {
  Reading reading{&screen, LevelOf(screen).value_or(0)};
  if (const auto* gunScreen = dynamic_cast<const UIGameplayGun*>(&screen); gunScreen && gunScreen->CurrentGun()) {
    reading.model = gunScreen->CurrentGun().Get();
    reading.reloadedLevel = static_cast<float>(gunScreen->CurrentGun()->bulletMax);
  }
  if (const auto* vapeScreen = dynamic_cast<const UIGameplayVape*>(&screen); vapeScreen && vapeScreen->CurrentVape()) {
    reading.model = vapeScreen->CurrentVape().Get();
  }
  return reading;
}

// A plain reload that replaces a boosted magazine makes the count fall too.
bool CoverWatch::HasDrained(const Reading& now) const {
  constexpr float kTolerance = 1e-4f;
  return now.model == before.model && now.level < before.level - kTolerance && now.level != now.reloadedLevel;
}

AdLoadWatch::AdLoadWatch(Player& player, Object& owner) : owner(owner) {
  player.conditions.adEvent.Add(&owner, [this](AdKind kind, std::string_view what, std::string_view) {
    if (what == "load") NoteRequest(kind);
  });
}

void AdLoadWatch::Check() {
  Bind();
  CountRetries();
  for (size_t index = 0; index < kFormats.size(); ++index) {
    Format& format = formats.at(index);
    Demand(format.retries + (format.isLoading ? 1 : 0) <= 1,
           fmt::format("{} {} retries and {} load are pending", ToString(kFormats.at(index)), format.retries,
                       format.isLoading ? "a" : "no"));
  }
  failures.clear();
}

// Each launch has services of its own, which may even stand where the last ones stood.
void AdLoadWatch::Bind() {
  if (!launch) {
    launch = GameManager::Instance();
    controller = {};
    retryFormats.clear();
    formats = {};
    for (size_t index = 0; index < kFormats.size(); ++index) {
      Format* format = &formats.at(index);
      FullScreenAd& ad = AdOf(kFormats.at(index));
      ad.loaded.Add(&owner, [this, format](const AdInfo&) { NoteOutcome(*format, false); });
      ad.loadFailed.Add(&owner, [this, format](const ServiceError&) { NoteOutcome(*format, true); });
    }
  }
  if (!controller) {
    const std::vector<Handle<MaxMediationController>> found = GameWorld().FindAll<MaxMediationController>();
    if (found.empty()) return;
    controller = found.front();
    // Whatever it began unseen goes unchecked.
    for (const uint64_t task : GameWorld().GetScheduler().TasksOf(*controller)) retryFormats.emplace(task, kUnseen);
  }
}

// The service starts a load only if it has no ad and is not loading one already.
void AdLoadWatch::NoteRequest(AdKind kind) {
  Format* format = FormatOf(kind);
  if (!format || IsReady(kind) || format->isLoading) return;
  format->isLoading = true;
}

void AdLoadWatch::NoteOutcome(Format& format, bool isFailure) {
  format.isLoading = false;
  if (isFailure) failures.push_back(static_cast<size_t>(&format - formats.data()));
}

// The controller's routines and timed calls are its retries, and each failure begins one. The new ones are matched to
// the frame's failures in the order of both, and are then followed by their ids, since one format's retry may end in
// the frame in which the other's begins.
void AdLoadWatch::CountRetries() {
  std::vector<uint64_t> tasks;
  if (controller) tasks = GameWorld().GetScheduler().TasksOf(*controller);
  for (auto entry = retryFormats.begin(); entry != retryFormats.end();) {
    if (std::find(tasks.begin(), tasks.end(), entry->first) != tasks.end()) {
      ++entry;
      continue;
    }
    if (entry->second != kUnseen) --formats.at(entry->second).retries;
    entry = retryFormats.erase(entry);
  }
  std::sort(tasks.begin(), tasks.end());  // Ids grow as tasks begin.
  auto failure = failures.begin();
  for (const uint64_t task : tasks) {
    if (retryFormats.count(task) != 0) continue;
    // A task that no failure explains is counted against the first format, where it will be noticed.
    const size_t index = failure == failures.end() ? 0 : *failure++;
    ++formats.at(index).retries;
    retryFormats.emplace(task, index);
  }
}

FullScreenAd& AdLoadWatch::AdOf(AdKind kind) {
  MediationService& mediation = Services::Current().mediation;
  return kind == AdKind::Interstitial ? mediation.Interstitial() : mediation.Rewarded();
}

bool AdLoadWatch::IsReady(AdKind kind) {
  const ServiceSettings::Mediation& units = Services::Current().settings.mediation;
  return AdOf(kind).IsReady(kind == AdKind::Interstitial ? units.interstitialAdUnitId : units.rewardedAdUnitId);
}

AdLoadWatch::Format* AdLoadWatch::FormatOf(AdKind kind) {
  const auto found = std::find(kFormats.begin(), kFormats.end(), kind);
  return found == kFormats.end() ? nullptr : &formats.at(static_cast<size_t>(found - kFormats.begin()));
}

// A payout takes the offer away and adds coins, in one frame.
void WinWatch::Check() {
  if (!win) return;
  const bool isShown = win->IsShow() && IsShown(win->Owner());
  const bool isOffering = win->btnCollectGold->interactable;
  const int gold = PlayerDataManager::Instance()->GetGold();
  if (wasOffering && !isOffering && gold > goldBefore) ++payouts;
  Demand(payouts <= 1, "the win screen has paid one opening twice");
  Demand(isShown || !wasShown || payouts > 0, "the win screen has closed by itself, unpaid, after it was opened");
  wasShown = isShown;
  wasOffering = isOffering;
  goldBefore = gold;
}

void WinWatch::NoteOpened() {
  const std::vector<Handle<UI::UiWin>> found = GameWorld().FindAll<UI::UiWin>();
  if (found.empty()) return;
  win = found.front();
  wasShown = true;
  wasOffering = win->btnCollectGold->interactable;
  goldBefore = PlayerDataManager::Instance()->GetGold();
  payouts = 0;
}

// Shells fly in the item holder of a gun screen, and wait in the pool switched off.
void ShellWatch::Check() {
  const UI::UiController& hub = UI::Hub();
  for (const Handle<UIGameplay>& screen : {hub.UiGameplayGun, hub.UiGameplaySpecialGun}) {
    LookForNewShells(*screen->playerRect);
  }
  const double now = GameWorld().clock.Time();
  std::erase_if(shells, [](const Shell& shell) { return !shell.object || !shell.object->IsActiveSelf(); });
  for (const Shell& shell : shells) {
    Demand(now - shell.thrownAt <= kLongestShellFlight, "a shell has been out of the pool for more than 3.5 s");
  }
}

void ShellWatch::LookForNewShells(const SceneObject& holder) {
  for (const auto& child : holder.Children()) {
    if (!child->IsActiveSelf() || !child->Find<BulletShell>()) continue;
    const bool isKnown = std::any_of(shells.begin(), shells.end(),
                                     [&child](const Shell& shell) { return shell.object.Get() == child.get(); });
    if (!isKnown) shells.push_back({*child, GameWorld().clock.Time()});
  }
}

// The boosted magazine is the first to land after the payment. One that lands on a boosted magazine that is still
// whole changes nothing that can be seen, so a boost is taken as landed once a reload's time has passed over three
// magazines.
void BoostWatch::Check(const UIGameplay* playing) {
  constexpr double kLongestReload = 3;
  const auto* screen = dynamic_cast<const UIGameplayGun*>(playing);
  const Handle<Gun> now = screen ? screen->CurrentGun() : Handle<Gun>{};
  if (now.Get() != gun.Get()) {
    gun = now;
    isOwed = false;
    bulletsBefore = gun ? gun->CurrentBullet() : 0;
    return;
  }
  if (!gun) return;
  const int bullets = gun->CurrentBullet();
  const int boosted = 3 * gun->bulletMax;
  if (isOwed && bullets > bulletsBefore) {
    Demand(bullets == boosted, fmt::format("a paid boost has landed as {} bullets", bullets));
    isOwed = false;
  }
  if (isOwed && bullets == boosted && GameWorld().clock.Time() - paidAt > kLongestReload) isOwed = false;
  bulletsBefore = bullets;
}

void BoostWatch::NotePaid(const UIGameplay* playing, std::string_view placement) {
  const auto* screen = dynamic_cast<const UIGameplayGun*>(playing);
  if (!screen || !screen->CurrentGun() || placement != screen->WithItemName(Helper::reward_boost_)) return;
  if (screen->CurrentGun().Get() != gun.Get()) Check(playing);
  isOwed = true;
  paidAt = GameWorld().clock.Time();
}

void SaberTorchWatch::Check(const UIGameplay* playing, bool isCovered) {
  constexpr double kLongestFlicker = 0.15;
  if (const Handle<ShakeDetecter> now = ShakeDetecter::Instance(); now.Get() != detector.Get()) {
    detector = now;
    if (detector) detector->ShakeInput.Add(&owner, [this] { isSwung = true; });
  }
  const auto* screen = dynamic_cast<const UIGameplaySaber*>(playing);
  const bool isLit = screen && screen->CurrentSaber() && screen->CurrentSaber()->IsOpening() && !screen->IsRotateMode();
  const bool isDue = isLit && !isCovered && PlayerDataManager::GetFlashSetting() && !Engine::Current().IsGamePaused();
  // Each swing starts its flicker again, dark first, so a saber that is swung on every frame stays dark.
  if (!isDue || std::exchange(isSwung, false) || player.host.phone.IsTorchOn()) {
    darkSince = -1;
    return;
  }
  const double time = SystemLayer().clock.Time();
  if (darkSince < 0) darkSince = time;
  Demand(time - darkSince <= kLongestFlicker, "a lit saber has left the torch dark");
}

}  // namespace Halcyra::Drive
