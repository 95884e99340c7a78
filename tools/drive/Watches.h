// The parts of the invariants that remember earlier frames: what covers play, the ad loads, the win screen and the
// shells. Each Check runs after a frame of a launched game whose main scene is there, and throws std::runtime_error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "services/local/ServiceConditions.h"

namespace Halcyra {

class FullScreenAd;
class GameManager;
class Gun;
class MaxMediationController;
class Object;
class ShakeDetecter;
class UIGameplay;

namespace UI {
class UiWin;
}

namespace Drive {

class Player;

// The play screen that plays, if one does.
UIGameplay* PlayingScreen();
// The bullets, energy or juice left; nothing while the screen holds no model.
std::optional<float> LevelOf(const UIGameplay& screen);

// A refill dialog is open only over the play of its own item, while that item is empty, and nothing that play opens
// stands over the settings.
void CheckRefillDialog(const UIGameplay* playing);

// Every button of the dialog on top can be touched all over: it lies inside the screen, and under no ad.
void CheckTopDialog();

// Nothing of play happens while something covers it: no shot, no drain and no vibration, and play is dark and quiet,
// with the torch off, the front flash hidden and none of its loops sounding. What the last input began may finish
// within a short grace: a burst, and the breath that the vape lets out.
class CoverWatch final {
 public:
  CoverWatch(Player& player, Object& owner);

  // Answers whether something covers play.
  bool Check(UIGameplay* playing);

 private:
  struct Reading {
    const void* model = nullptr;  // The level belongs to this.
    float level = 0;
    float reloadedLevel = -1;  // A gun's plain magazine.
  };

  // What covers the play that goes on; empty if nothing does. The dialog is named with its text.
  std::vector<std::string> CoversOfPlay();
  static Reading Read(UIGameplay& screen);
  bool HasDrained(const Reading& now) const;

  Player& player;
  Handle<SceneObject> reviewSheet;
  std::vector<std::string> coversBefore;
  double coveredSince = 0;
  Reading before;
  Handle<UIGameplay> screenBefore;  // A handle, for a screen of the next launch may stand where this one stood.
  bool hasVibrated = false;
  bool hasAdClosed = false;
};

// A boost paid for a gun lands whole, as three magazines, whatever is tapped before it lands.
class BoostWatch final {
 public:
  void Check(const UIGameplay* playing);
  // A video shown at that placement has just paid.
  void NotePaid(const UIGameplay* playing, std::string_view placement);

 private:
  Handle<Gun> gun;
  int bulletsBefore = 0;
  bool isOwed = false;
  double paidAt = 0;  // In game time, which stands still while the reload does.
};

// A lit saber lights the torch whenever play is uncovered and the torch setting is on, but while it is swung and for a
// flicker after. So a pause, a trip to the background or a cover that has ended leaves it lit.
class SaberTorchWatch final {
 public:
  SaberTorchWatch(Player& player, Object& owner) : player(player), owner(owner) {}

  void Check(const UIGameplay* playing, bool isCovered);

 private:
  Player& player;
  Object& owner;
  Handle<ShakeDetecter> detector;  // Each launch has its own.
  double darkSince = -1;
  bool isSwung = false;
};

// At most one load or retry is pending for each full-screen format that retries. A load is pending from the service's
// start of it to the outcome that reaches the game; a retry is a routine or timed call of the mediation controller.
class AdLoadWatch final {
 public:
  AdLoadWatch(Player& player, Object& owner);

  void Check();

 private:
  static constexpr std::array kFormats{AdKind::Interstitial, AdKind::Rewarded};

  struct Format {
    bool isLoading = false;
    size_t retries = 0;
  };

  void Bind();
  void NoteRequest(AdKind kind);
  void NoteOutcome(Format& format, bool isFailure);
  void CountRetries();
  static FullScreenAd& AdOf(AdKind kind);
  static bool IsReady(AdKind kind);
  Format* FormatOf(AdKind kind);

  Object& owner;
  Handle<GameManager> launch;
  Handle<MaxMediationController> controller;
  // The controller's tasks by id, each with the index of the format that it retries.
  static constexpr size_t kUnseen = kFormats.size();
  std::map<uint64_t, size_t> retryFormats;
  std::vector<size_t> failures;  // The formats whose loads have failed in the frame now ending, in order.
  std::array<Format, kFormats.size()> formats;
};

// The win screen pays what each opening offers once, and closes only after it has paid.
class WinWatch final {
 public:
  void Check();
  // Its Init has just been called.
  void NoteOpened();

 private:
  Handle<UI::UiWin> win;
  bool wasShown = false;
  bool wasOffering = false;
  int goldBefore = 0;
  int payouts = 0;
};

// A shell goes back to the pool in its own time, whatever becomes of the gun or the screen that threw it.
class ShellWatch final {
 public:
  void Check();

 private:
  struct Shell {
    Handle<SceneObject> object;
    double thrownAt;
  };

  void LookForNewShells(const SceneObject& holder);

  std::vector<Shell> shells;
};

}  // namespace Drive
}  // namespace Halcyra
