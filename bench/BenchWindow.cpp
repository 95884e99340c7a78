/*
 * Times frames from one finished picture to the next, and reduces them to a median. StartTiming
 * sets the first starting point; each Present then closes one interval and opens the next, so the
 * caller's work between two calls counts too.
 */
#include "bench/BenchWindow.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>

namespace Halcyra::Bench {

BenchWindow::BenchWindow() : window(glm::ivec2(540, 1170)) {
  constexpr size_t kMostFrames = 1 << 16;
  // Clearing keeps this capacity, so the first 65536 frames are recorded without allocating, which
  // the idle measurement would otherwise count.
  frameTimes.reserve(kMostFrames);
  SDL_GL_SetSwapInterval(0);
  StartTiming();
}

void BenchWindow::StartTiming() {
  frameTimes.clear();
  frameStart = std::chrono::steady_clock::now();
}

void BenchWindow::Present() {
  window.Present();
  // Waits for the GPU; without it the interval could end while the picture is still being drawn.
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  frameTimes.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
  frameStart = now;
}

void BenchWindow::PrintFigures() const {
  constexpr double kKibPerMib = 1024;
  std::vector<double> sorted = frameTimes;
  std::sort(sorted.begin(), sorted.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Five frames give index 2, the middle one; four also give 2, the upper of the middle pair. With
  // no frames, at() throws.
  fmt::print("frame-ms {:.2f}\npeak-mib {:.0f}\n", sorted.at(sorted.size() / 2),
             static_cast<double>(usage.ru_maxrss) / kKibPerMib);
}

}  // namespace Halcyra::Bench
