/*
 * Drives the game world and the system layer frame by frame and puts pauses into effect. Frame
 * decides once whether the game takes part; if not, only the system layer runs. A pause is asked
 * for by a hold or by going to the background, takes effect in ApplyPause, and is undone by the
 * next game frame in BeginGameFrame. In the background Frame returns at once.
 */
#include "engine/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Phone.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweener.h"

namespace Halcyra {

// Each may use those above it until its very end.
struct Engine::Facilities {
  explicit Facilities(const Platform& platform)
      : preferences(platform.storage, platform.diagnostics), assets(platform.assets) {
    // Made with their worlds, so that neither a frame nor the teardown makes them.
    for (const World* world : {&game, &systemLayer}) {
      world->Facility<Tweener>();
      world->Facility<Physics>();
    }
  }

  Screen screen;
  MainThreadQueue queue;
  Preferences preferences;
  Assets assets;
  Mixer mixer;
  RunLocals runLocals;
  Scenes scenes;
  World game;
  World systemLayer;
  // Refers to both worlds, so it is declared after them and destroyed before them.
  Painter painter{game, systemLayer};
  // The lambda captures this, so Facilities must stay at one address; the engine holds it by
  // unique_ptr.
  Input input{[this](Vec2 worldPoint) { return painter.HitTest(worldPoint); }};
};

const Platform& Platform::Current() { return Engine::Current().platform; }

World& GameWorld() { return Engine::Current().facilities->game; }

World& SystemLayer() { return Engine::Current().facilities->systemLayer; }

Engine::Engine(const Platform& platform) : platform(platform), facilities(std::make_unique<Facilities>(platform)) {
  Log::SetEnabled(true);
}

Engine::~Engine() {
  platform.http.CancelAll();
  platform.phone.Rest();
  Guarded([this] { facilities->preferences.Flush(); });
}

void Engine::Frame(float elapsedSeconds, DrawList* picture) {
  if (isInBackground) return;
  World& game = facilities->game;
  World& systemLayer = facilities->systemLayer;

  // Puts a pause into effect that was asked for between frames; the second call below does so for
  // one that began during this frame.
  ApplyPause();
  systemLayer.clock.Advance(elapsedSeconds);
  Guarded([this] { platform.http.Poll(); });

  // A pause that begins within a frame lets that frame finish.
  const bool gameRuns = !IsGamePaused();
  if (gameRuns) BeginGameFrame(elapsedSeconds);
  systemLayer.RunStartHooks();
  facilities->input.Dispatch(!gameRuns);
  if (gameRuns) RunWorldFrame(game);
  RunWorldFrame(systemLayer);

  if (picture) Paint(*picture);

  if (gameRuns) game.EndFrame();
  systemLayer.EndFrame();
  ApplyPause();
  facilities->preferences.Save(elapsedSeconds);
}

void Engine::Paint(DrawList& picture) {
  facilities->assets.hasAudience = true;
  picture.Clear(facilities->assets.PreloadedSprites());
  facilities->painter.Paint(picture);
}

void Engine::SetInBackground(bool inBackground) {
  // Set first, since ApplyPause acts only if IsGamePaused is true.
  isInBackground = inBackground;
  if (!inBackground) return;
  ApplyPause();
  facilities->input.CancelPresses(facilities->systemLayer);
  facilities->input.ForgetTouches();
  // Needed although ApplyPause flushes too: if the game was already paused, that call returns
  // early, and the system layer may have changed preferences since.
  facilities->preferences.Flush();
}

Engine::PauseHold Engine::PauseGame() {
  PauseHold hold = pauseHolds.lock();
  // Holds share one object, to which the engine keeps only a weak pointer: with two holders, the
  // game goes on once both have let go.
  if (!hold) pauseHolds = hold = std::make_shared<bool>();
  return hold;
}

bool Engine::IsGamePaused() const { return isInBackground || !pauseHolds.expired(); }

void Engine::ApplyPause() {
  if (isPauseApplied || !IsGamePaused()) return;
  // Set before the hooks run, so that a nested call does not apply the pause twice.
  isPauseApplied = true;
  facilities->input.CancelPresses(facilities->game);
  facilities->game.RunPauseHooks();
  facilities->mixer.SetPaused(true);
  platform.phone.Rest();
  facilities->preferences.Flush();
}

void Engine::BeginGameFrame(float seconds) {
  World& game = facilities->game;
  game.clock.Advance(seconds);
  // Resumes only if a pause took effect: a hold taken and dropped between two frames runs neither
  // pause nor resume hooks.
  if (std::exchange(isPauseApplied, false)) {
    facilities->mixer.SetPaused(false);
    game.RunResumeHooks();
  }
  facilities->queue.RunPending();
  facilities->scenes.ContinueLoading();
  game.RunStartHooks();
  game.StepPhysics();
}

// What follows the pointer events: per-frame hooks, timed calls and routines, tweens, animation and its events,
// particles, and late hooks.
void Engine::RunWorldFrame(World& world) {
  world.RunFrameHooks();
  world.RunTimedCalls();
  world.Facility<Tweener>().Step(world.clock.FrameTime());
  world.RunAnimateHooks();
  world.RunEmitHooks();
  world.RunLateHooks();
}

}  // namespace Halcyra
