#pragma once

#include <chrono>
#include <vector>

#include "hosts/desktop/Window.h"

namespace Halcyra::Bench {

// The game's window at 540x1170, without waiting for the display. It times its frames.
class BenchWindow {
 public:
  BenchWindow();

  // Forgets the frames so far.
  void StartTiming();
  // Returns when the picture is complete.
  void Present();

  // In milliseconds.
  const std::vector<double>& FrameTimes() const { return frameTimes; }
  // Prints the median frame time, and the peak memory of the process, as "name value" lines.
  void PrintFigures() const;

 private:
  Window window;
  std::chrono::steady_clock::time_point frameStart;
  std::vector<double> frameTimes;
};

}  // namespace Halcyra::Bench
