#include "hosts/common/FramePacer.h"

#include <algorithm>

namespace Halcyra {
namespace {

// A frame may run this much of a frame early, so that a refresh that comes a little too soon is not skipped.
constexpr double kEarliness = 0.25;
// Each frame forgives this much of what is owed. That locks the game to a display of nearly its rate, such as
// 59.94 Hz, where the debt would otherwise creep to the brink of a whole frame and stutter there.
constexpr double kForgiven = 0.004;

}  // namespace

int FramePacer::TakeDueFrames(double nowSeconds, int framesPerSecond) {
  owedFrames = lastSeconds ? owedFrames + (nowSeconds - *lastSeconds) * framesPerSecond : 1;
  owedFrames = std::min<double>(owedFrames, kMaxFramesAtOnce);
  lastSeconds = nowSeconds;

  const int due = static_cast<int>(owedFrames + kEarliness);
  if (due <= 0) return 0;
  owedFrames -= due;
  owedFrames -= std::clamp(owedFrames, -kForgiven, kForgiven);
  return due;
}

}  // namespace Halcyra
