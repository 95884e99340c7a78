// Mixes every audio source into the stream that the host plays.
//
// The game's thread edits a fixed table of voices and the host's audio thread reads it, under a lock that neither holds
// for more than one block's work. Decoders are opened and closed on the game's thread, outside the lock, so rendering
// never allocates. Nothing is queued, so it is just as safe when the host renders on the game's thread, or never.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/audio/AudioBlock.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundCommand.h"
#include "engine/audio/Voice.h"
#include "engine/core/Ambient.h"
#include "engine/core/Event.h"

namespace Halcyra {

class Mixer final : public Ambient<Mixer> {
 public:
  // One sound more than this ends the oldest one-shot.
  static constexpr size_t kMaxPlayingVoices = 32;

  // Everything that a source is told: the name of its object, the command, and the clip's name (empty for Stop).
  Event<std::string_view, SoundCommand, std::string_view> commanded;

  // For audio sources. Play and Loop replace the channel's clip, and Once overlaps it. The clip must outlive the last
  // call of Render.
  ChannelId NewChannel() { return static_cast<ChannelId>(++channelCount); }
  void Start(ChannelId channel, const AudioClip& clip, SoundCommand command, float volume);
  void SetVolume(ChannelId channel, float volume);
  void Stop(ChannelId channel);

  // For the host, from its audio thread: fills interleaved stereo samples. The host stops calling before the run
  // ends; one without sound never calls. Sounds start between calls, so automatic fire keeps an even beat only if each
  // call asks for about 512 frames or fewer.
  void Render(std::span<float> samples);

 private:
  friend class Engine;

  // Room for stopped voices to fade out in.
  static constexpr size_t kSpareVoices = 16;

  // For the engine. While paused the mix is silent and every sound keeps its place.
  void SetPaused(bool paused);

  void StopClip(ChannelId channel);
  void MakeRoom();
  AudioBlock MixVoices();

  // The game's thread only.
  uint32_t channelCount = 0;
  uint64_t startCount = 0;

  // Shared, under the mutex.
  std::mutex mutex;
  std::array<Voice, kMaxPlayingVoices + kSpareVoices> voices;
  bool isPaused = false;

  // The audio thread only.
  Limiter limiter;
  AudioBlock output{};
  size_t outputPosition = output.size();
};

}  // namespace Halcyra
