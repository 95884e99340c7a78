#pragma once

#include <optional>

namespace Halcyra {

// Fire rates follow frames, so the game gets the same number of them each second whatever the display's rate is.
class FramePacer final {
 public:
  // Time beyond this is dropped, so that a stall is not followed by a rush. This is the game's only such limit: the
  // engine takes the time of each frame as it comes.
  static constexpr int kMaxFramesAtOnce = 6;

  // How many frames to run now: none at some refreshes of a fast display, several on a slow device.
  int TakeDueFrames(double nowSeconds, int framesPerSecond);
  // Makes the next call answer exactly one frame, however much or little time has passed.
  void Restart() { lastSeconds.reset(); }

 private:
  std::optional<double> lastSeconds;
  double owedFrames = 0;
};

}  // namespace Halcyra
