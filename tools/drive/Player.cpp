/*
 * Drives the game frame by frame and prints what happens in it. Touches, shakes and waits advance
 * through Step, which runs the host and then PassOnReports, where errors that the game reported
 * become an exception. The frame count times the transcript's lines, and the finger map remembers
 * where each pressed finger is. Launch must come before the calls that use the running game.
 */
#include "drive/Player.h"

#include <fmt/core.h>

#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "services/local/LocalServices.h"

namespace Halcyra::Drive {
namespace {

constexpr double kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.01 s is 0.6 and becomes 1, while 0.005 s is 0.3 and becomes 0.
long FramesIn(float seconds) { return std::lround(seconds * kFramesPerSecond); }

std::string_view NameOf(SoundCommand command) {
  constexpr std::array<std::string_view, 4> kNames{"play", "loop", "once", "stop"};
  return kNames.at(static_cast<size_t>(command));
}

// With a space before it, unless it is empty.
std::string Optional(std::string_view word) { return word.empty() ? "" : fmt::format(" {}", word); }

std::string FullPathOf(const SceneObject& object) {
  return object.Parent() ? FullPathOf(*object.Parent()) + '/' + object.name : object.name;
}

}  // namespace

// Reads options, not chosen, which has been moved from; this relies on options being declared
// before transcript and host.
Player::Player(PlayerOptions chosen)
    : options(std::move(chosen)), transcript(options.output), host(options.seed, options.dataFolder) {
  WatchPhoneAndServices();
}

void Player::Launch() {
  if (app) return;
  // Reset before the app is built, so that lines printed while it starts are timed from zero.
  framesSinceLaunch = 0;
  app.emplace(host.GetPlatform(), &conditions);
  Screen::Current().Resize(options.size);
  WatchRun();
  PassOnReports();
}

void Player::Quit() {
  app.reset();
  fingers.clear();
  PassOnReports();
}

void Player::Print(std::string line) {
  transcript.Print(static_cast<double>(framesSinceLaunch) / kFramesPerSecond, std::move(line));
}

void Player::StorePreference(const std::string& key, const Preferences::Value& value) {
  // With no app running, the value goes straight to storage, flushed so that it is there for the
  // next launch.
  if (!app) {
    Preferences stored(*host.storage, host.diagnostics);
    stored.Set(key, value);
    stored.Flush();
    return;
  }
  // Hides the "pref" line for the script's own write, for handlers that run during Set.
  isScriptWriting = true;
  Prefs().Set(key, value);
  isScriptWriting = false;
}

void Player::SetCameraPicture(const std::string& assetPath) {
  const auto picture = Bitmap::Decode(host.assets.Read(assetPath).value_or(""));
  if (!picture) throw std::runtime_error(assetPath + " is no picture in assets/");
  if (!host.cameras.Devices().empty()) throw std::runtime_error("the phone has a camera already");
  host.cameras.SetUprightPicture(*picture);
}

void Player::Step() {
  // Counted first, so what the frame prints bears its own number. An error throws before stepped
  // is raised.
  ++framesSinceLaunch;
  host.Step();
  PassOnReports();
  stepped.Raise();
}

void Player::Wait(float seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Player::Press(int finger, Vec2 pixel) {
  if (!fingers.emplace(finger, pixel).second)
    throw std::runtime_error(fmt::format("finger {} is down already", finger));
  Input::Current().Push(finger, TouchPhase::Began, pixel);
  Step();
}

void Player::Move(int finger, Vec2 pixel) {
  PlaceOf(finger) = pixel;
  Input::Current().Push(finger, TouchPhase::Moved, pixel);
  Step();
}

void Player::Release(int finger) {
  Input::Current().Push(finger, TouchPhase::Ended, PlaceOf(finger));
  fingers.erase(finger);
  Step();
}

void Player::Tap(Vec2 pixel) {
  const int finger = FreeFinger();
  Press(finger, pixel);
  Release(finger);
}

void Player::Drag(Vec2 pixel, Vec2 canvasUnits, float seconds) {
  const int finger = FreeFinger();
  const Vec2 way = canvasUnits * Screen::Current().PixelsPerCanvasUnit();
  // At least one move, even for zero seconds. A drag of 0.1 s makes 6 moves, and the press and the
  // lift take a frame each: 8 in all. Each place is worked out from the start, so the last move
  // covers the full way.
  const long frames = std::max(FramesIn(seconds), 1L);
  Press(finger, pixel);
  for (long frame = 1; frame <= frames; ++frame) {
    Move(finger, pixel + way * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release(finger);
}

void Player::Shake(float g, float seconds) {
  const float atRest = host.phone.acceleration.x;
  for (long frame = 0; frame < FramesIn(seconds); ++frame) {
    // Swings about the resting value: at rest 0 with g 2, the frames see 2, -2, 2 and so on.
    host.phone.acceleration.x = atRest + (frame % 2 == 0 ? g : -g);
    Step();
  }
  host.phone.acceleration.x = atRest;
}

void Player::CloseAd(bool watchesToTheEnd) {
  LocalServices& services = Game().GetServices();
  if (!services.IsAdOnScreen()) throw std::runtime_error("there is no full-screen ad");
  while (watchesToTheEnd && services.IsAdPlaying()) Step();
  services.CloseAd();
  Step();
}

void Player::LeaveFor(float seconds) {
  // No frame runs while away: 90 s adds 5400 to the frame count and 90 to the clock, which keeps
  // the two together. The clock moves before the game comes back to the foreground, so the whole
  // gap has passed by then.
  Game().GetEngine().SetInBackground(true);
  framesSinceLaunch += static_cast<uint64_t>(FramesIn(seconds));
  host.clocks.now.seconds += seconds;
  Game().GetEngine().SetInBackground(false);
  Step();
}

void Player::SaveScreenshot(const std::filesystem::path& path) {
  if (!view) view = std::make_unique<OffscreenView>(options.size.x, options.size.y);
  view->Draw(Game().GetEngine());
  view->SavePng(path);
  // Comes after saving, so the picture exists even if drawing it reported an error.
  PassOnReports();
}

void Player::WatchPhoneAndServices() {
  host.phone.vibrated.Add([this](int64_t milliseconds) { Print(fmt::format("vibrate {}", milliseconds)); });
  host.phone.torchSwitched.Add([this](bool on) { Print(on ? "torch on" : "torch off"); });
  conditions.adEvent.Add([this](AdKind kind, std::string_view what, std::string_view placement) {
    Print(fmt::format("ad {} {}{}", ToString(kind), what, Optional(placement)));
  });
  conditions.analyticsEvent.Add(
      [this](std::string_view name, std::string_view json) { Print(fmt::format("analytics {} {}", name, json)); });
  conditions.attributionEvent.Add(
      [this](std::string_view name, std::string_view json) { Print(fmt::format("attribution {} {}", name, json)); });
}

// Launch calls this for each run, once the app exists; the phone and the services are watched from
// the constructor instead.
void Player::WatchRun() {
  Mixer::Current().commanded.Add([this](std::string_view source, SoundCommand command, std::string_view clip) {
    Print(fmt::format("sound {} {}{}", source, NameOf(command), Optional(clip)));
  });
  Prefs().written.Add([this](std::string_view key, const Preferences::Value& value) {
    if (!isScriptWriting) std::visit([&](const auto& held) { Print(fmt::format("pref {} {}", key, held)); }, value);
  });
}

void Player::PassOnReports() {
  // Storage troubles go to stderr and stop nothing, whereas game errors are all printed and the
  // first is thrown. Both lists are emptied as they are taken, so nothing is reported twice.
  for (const std::string& trouble : std::exchange(host.diagnostics.storageTroubles, {})) {
    std::cerr << "halcyra-drive: " << trouble << '\n';
  }
  const std::vector<std::string> errors = std::exchange(host.diagnostics.errors, {});
  for (const std::string& error : errors) Print("error " + error);
  if (!errors.empty()) throw std::runtime_error("the game threw: " + errors.front());
}

// The lowest number not in use: with 0 and 2 down, it is 1.
int Player::FreeFinger() const {
  int finger = 0;
  while (IsDown(finger)) ++finger;
  return finger;
}

Vec2& Player::PlaceOf(int finger) {
  if (!IsDown(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  return fingers.at(finger);
}

Vec2 PixelOf(const SceneObject& object) { return Screen::Current().WorldToPixel(object.WorldBounds().Centre()); }

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

std::optional<std::string> ObstacleTo(SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return "it is not visible";
  SceneObject* hit = Input::Current().HitTest(PixelOf(object));
  if (!hit) return "nothing takes a touch there";
  // A pause holds back only what lies in the game's world.
  if (Engine::Current().IsGamePaused() && &hit->GetWorld() == &GameWorld()) return "the game is paused";

  // A touch may land on a part of the object, or on the button that the object is a part of.
  const SceneObject* handler = Input::HandlerOf(hit);
  const SceneObject* ownHandler = Input::HandlerOf(&object);
  // With a handler of its own, the object needs the hit to lead to that same one; without, the hit
  // must be the object or a descendant.
  if (ownHandler ? handler == ownHandler : IsWithin(hit, object)) return {};
  return FullPathOf(handler ? *handler : *hit) + " would take the touch";
}

}  // namespace Halcyra::Drive
