// One run of the engine. A host builds it on a Platform, tells it about touches, the screen and the background, and
// calls Frame 60 times a second. Everything that the run made ends with it.
#pragma once

#include <memory>

#include "engine/core/Ambient.h"
#include "engine/platform/Platform.h"

namespace Halcyra {

class DrawList;
class World;

class Engine final : public Ambient<Engine> {
 public:
  // The game stays paused, as in the background, for as long as any copy of one exists. The system layer goes on.
  using PauseHold = std::shared_ptr<void>;

  explicit Engine(const Platform& platform);
  ~Engine();

  // Runs one frame, and paints it into `picture` if there is one. Throws only if a scene cannot be loaded.
  // The time is taken as it comes: it is the host's pacing that drops the time of a stall or a pause, so that the game
  // goes on where it was instead of leaping ahead, and fire rates keep to whole frames.
  void Frame(float elapsedSeconds, DrawList* picture = nullptr);
  // Paints the present state without running a frame.
  void Paint(DrawList& picture);

  // In the background nothing runs, the mix is silent, and the preferences are on disk.
  void SetInBackground(bool inBackground);
  [[nodiscard]] PauseHold PauseGame();
  bool IsGamePaused() const;

  // What the game asks of the host's frame pacing.
  int targetFrameRate = 60;

 private:
  friend struct Platform;
  friend World& GameWorld();
  friend World& SystemLayer();

  struct Facilities;

  void ApplyPause();
  void BeginGameFrame(float seconds);
  static void RunWorldFrame(World& world);

  Platform platform;
  std::unique_ptr<Facilities> facilities;
  std::weak_ptr<void> pauseHolds;
  bool isInBackground = false;
  bool isPauseApplied = false;
};

}  // namespace Halcyra
