// The form of the mix: interleaved stereo at a fixed rate, made in blocks of under 3 ms.
#pragma once

#include <array>
#include <cstddef>

namespace Halcyra {

inline constexpr int kAudioSampleRate = 48000;
inline constexpr size_t kAudioChannels = 2;
inline constexpr size_t kAudioBlockFrames = 128;

using AudioBlock = std::array<float, kAudioBlockFrames * kAudioChannels>;

// Adds a block to `mix`, with a gain that moves evenly from its start to its end.
inline void AddWithGain(const AudioBlock& block, float startGain, float endGain, AudioBlock& mix) {
  const float step = (endGain - startGain) / kAudioBlockFrames;
  for (size_t frame = 0; frame < kAudioBlockFrames; ++frame) {
    const float gain = startGain + step * static_cast<float>(frame);
    const size_t left = frame * kAudioChannels;
    mix[left] += block[left] * gain;
    mix[left + 1] += block[left + 1] * gain;
  }
}

}  // namespace Halcyra
