#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Halcyra {
namespace {

// Slower than the gaps in automatic fire, so that the gain does not flutter between shots.
constexpr float kRecoverySeconds = 0.15f;
constexpr float kRecoveryPerBlock = kAudioBlockFrames / (kRecoverySeconds * kAudioSampleRate);

float SafeGain(const AudioBlock& block) {
  float peak = Limiter::kCeiling;
  for (const float sample : block) peak = std::max(peak, std::abs(sample));
  return Limiter::kCeiling / peak;
}

}  // namespace

// Both ends of the held block's ramp are safe for it, so every gain between them is too.
AudioBlock Limiter::Process(const AudioBlock& next) {
  const float nextSafeGain = SafeGain(next);
  const float endGain = std::min({gain + (1 - gain) * kRecoveryPerBlock, heldSafeGain, nextSafeGain});
  AudioBlock limited{};
  AddWithGain(held, gain, endGain, limited);

  held = next;
  heldSafeGain = nextSafeGain;
  gain = endGain;
  return limited;
}

}  // namespace Halcyra
