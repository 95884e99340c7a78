/*
 * Keeps the table of voices and mixes them block by block. Start puts a new voice in the place of
 * the least needed one, and Render pulls finished blocks through the limiter, whose state needs no
 * lock because only the audio thread touches it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Halcyra {
namespace {

// Free voices come first, then fading ones, then one-shots, and last the clips; among equals, the oldest.
bool IsLessNeeded(const Voice& a, const Voice& b) {
  // False sorts before true, so the negation puts one-shots ahead of clips.
  return std::make_tuple(a.GetState(), !a.IsOneShot(), a.Serial()) <
         std::make_tuple(b.GetState(), !b.IsOneShot(), b.Serial());
}

}  // namespace

void Mixer::Start(ChannelId channel, const AudioClip& clip, SoundCommand command, float volume) {
  // Declared before the lock, so that the old voice which it is swapped for is destroyed after the unlock.
  Voice voice(channel, clip, command, volume, ++startCount);
  const std::lock_guard lock(mutex);
  // Comes before MakeRoom, so that a clip being replaced no longer counts as playing and no other
  // sound is ended for it.
  if (!voice.IsOneShot()) StopClip(channel);
  MakeRoom();
  std::swap(voice, *std::min_element(voices.begin(), voices.end(), IsLessNeeded));
}

void Mixer::SetVolume(ChannelId channel, float volume) {
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) {
    if (voice.Channel() == channel) voice.SetVolume(volume);
  }
}

void Mixer::Stop(ChannelId channel) {
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) {
    if (voice.Channel() == channel) voice.Stop();
  }
}

void Mixer::SetPaused(bool paused) {
  const std::lock_guard lock(mutex);
  isPaused = paused;
}

void Mixer::Render(std::span<float> samples) {
  for (float& sample : samples) {
    // Requests need not match the block size. Asked for 300 samples, it uses one block of 256 and
    // 44 samples of the next, and the other 212 wait for the following call.
    if (outputPosition == output.size()) {
      output = limiter.Process(MixVoices());
      outputPosition = 0;
    }
    sample = output[outputPosition++];
  }
}

void Mixer::StopClip(ChannelId channel) {
  for (Voice& voice : voices) {
    if (voice.Channel() == channel && !voice.IsOneShot()) voice.Stop();
  }
}

void Mixer::MakeRoom() {
  size_t playingCount = 0;
  Voice* leastNeeded = nullptr;
  for (Voice& voice : voices) {
    if (voice.GetState() != Voice::State::Playing) continue;
    ++playingCount;
    if (!leastNeeded || IsLessNeeded(voice, *leastNeeded)) leastNeeded = &voice;
  }
  // Stopping one at the limit leaves 31 playing, so the new voice makes 32 again. A clip is chosen
  // only when no one-shot is playing.
  if (playingCount >= kMaxPlayingVoices) leastNeeded->Stop();
}

AudioBlock Mixer::MixVoices() {
  AudioBlock mix{};
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) voice.MixInto(mix, isPaused);
  return mix;
}

}  // namespace Halcyra
