#include "hosts/common/LivePhone.h"

#include <utility>

namespace Halcyra {
namespace {

// Comfortably over the 2 g that the guns ask for.
constexpr float kShakeG = 3;
constexpr float kSecondsPerMillisecond = 0.001f;

}  // namespace

void LivePhone::HoldShakeKey(bool isHeld) {
  isShakeKeyHeld = isHeld;
  wasShakeKeyPressed |= isHeld;
}

void LivePhone::Step(float seconds) {
  StepShake();
  StepPattern(seconds);
}

void LivePhone::Rest() {
  SwitchTorch(false);
  Cancel();
}

void LivePhone::Vibrate(int64_t milliseconds) {
  pattern.clear();
  Pulse(milliseconds);
}

void LivePhone::Vibrate(std::span<const int64_t> newPattern, int repeat) {
  Cancel();
  pattern.assign(newPattern.begin(), newPattern.end());
  nextEntry = 0;
  repeatFrom = repeat < 0 ? pattern.size() : static_cast<size_t>(repeat);
  secondsToNextEntry = 0;
}

// The direction changes with each frame, or the game would come to take the push for gravity.
void LivePhone::StepShake() {
  const bool isShaking = std::exchange(wasShakeKeyPressed, false) || isShakeKeyHeld;
  const float swing = shake > 0 ? -kShakeG : kShakeG;
  shake = isShaking ? swing : 0;
}

void LivePhone::StepPattern(float seconds) {
  if (nextEntry >= pattern.size()) return;
  secondsToNextEntry -= seconds;
  if (secondsToNextEntry > 0) return;

  const int64_t milliseconds = pattern.at(nextEntry);
  const bool isPulse = nextEntry % 2 == 1;
  if (isPulse) Pulse(milliseconds);
  secondsToNextEntry = static_cast<float>(milliseconds) * kSecondsPerMillisecond;
  if (++nextEntry == pattern.size()) nextEntry = repeatFrom;
}

}  // namespace Halcyra
