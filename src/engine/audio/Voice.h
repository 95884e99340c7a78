#pragma once

#include <cstdint>

#include "engine/audio/AudioBlock.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/SoundCommand.h"

namespace Halcyra {

// One sounding of a clip. Its gain never jumps, so volume changes, stops and pauses do not click.
class Voice final {
 public:
  // In the order in which the mixer reuses voices.
  enum class State { Free, FadingOut, Playing };

  Voice() = default;
  Voice(ChannelId channel, const AudioClip& clip, SoundCommand command, float volume, uint64_t serial);

  State GetState() const { return state; }
  ChannelId Channel() const { return channel; }
  bool IsOneShot() const { return command == SoundCommand::Once; }
  // Later voices have higher ones.
  uint64_t Serial() const { return serial; }

  void SetVolume(float value) { volume = value; }
  void Stop();

  // Adds its next block to the mix. While paused it fades out and then keeps its place.
  void MixInto(AudioBlock& mix, bool paused);

 private:
  void AimGainAt(float target);
  float StepGain();

  ClipReader reader;
  State state = State::Free;
  ChannelId channel = ChannelId::None;
  SoundCommand command = SoundCommand::Once;
  uint64_t serial = 0;
  float volume = 0;
  float gain = 0;
  float targetGain = 0;
  int rampBlocksLeft = 0;
  bool hasSounded = false;
};

}  // namespace Halcyra
