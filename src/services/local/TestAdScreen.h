#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class Text;

// The placeholder that covers the whole screen. The game is paused for as long as it is open.
class TestAdScreen final : public Component {
 public:
  struct Showing {
    std::string caption;
    // With this, the ad counts down and runs it at the end, unless it is closed first.
    Action onWatched;
    Action onTapped;
    Action onClosed;
  };

  static constexpr int kCountdownSeconds = 5;

  static TestAdScreen& AddTo(SceneObject& canvas);

  bool IsOpen() const { return pause != nullptr; }
  bool IsCountingDown() const { return secondsLeft > 0; }

  // It must not be open already.
  void Open(Showing value);
  void Close();

 private:
  void Build();
  Routine CountDown();

  Handle<Text> txtCaption;
  Handle<Text> txtCountdown;
  Showing showing;
  Engine::PauseHold pause;
  int secondsLeft = 0;
};

}  // namespace Halcyra
