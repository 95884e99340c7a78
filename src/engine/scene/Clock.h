#pragma once

#include <cstdint>

namespace Halcyra {

// The time of one world.
class Clock {
 public:
  // Takes effect from the next frame on.
  float timeScale = 1;

  float FrameTime() const { return frameTime; }
  float UnscaledFrameTime() const { return unscaledFrameTime; }
  // Scaled seconds since the launch.
  double Time() const { return time; }
  uint64_t Frame() const { return frame; }

  void Advance(float seconds) {
    unscaledFrameTime = seconds;
    frameTime = seconds * timeScale;
    time += frameTime;
    ++frame;
  }

 private:
  float frameTime = 0;
  float unscaledFrameTime = 0;
  double time = 0;
  uint64_t frame = 0;
};

// Sums of frame times carry rounding errors; fifteen frames must still count as a quarter of a second.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace Halcyra
