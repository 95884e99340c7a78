#include "engine/audio/Voice.h"

namespace Halcyra {
namespace {

// About 10 ms: too slow to click, too quick to hear as a fade.
constexpr int kRampBlocks = 4;

}  // namespace

Voice::Voice(ChannelId channel, const AudioClip& clip, SoundCommand command, float volume, uint64_t serial)
    : reader(clip, command == SoundCommand::Loop),
      state(State::Playing),
      channel(channel),
      command(command),
      serial(serial),
      volume(volume) {}

void Voice::Stop() {
  if (state == State::Playing) state = hasSounded ? State::FadingOut : State::Free;
}

void Voice::MixInto(AudioBlock& mix, bool paused) {
  const bool isSilenced = paused || state == State::FadingOut;
  if (state == State::FadingOut && gain == 0) state = State::Free;
  if (state == State::Free || (isSilenced && gain == 0)) return;

  // A loop starts in mid-wave and needs the ramp; anything else must keep its attack.
  if (!hasSounded && command != SoundCommand::Loop) gain = volume;
  hasSounded = true;
  AimGainAt(isSilenced ? 0 : volume);

  AudioBlock block{};
  if (!reader.Read(block)) state = State::Free;
  const float startGain = gain;
  AddWithGain(block, startGain, StepGain(), mix);
}

void Voice::AimGainAt(float target) {
  if (target == targetGain) return;
  targetGain = target;
  rampBlocksLeft = kRampBlocks;
}

float Voice::StepGain() {
  if (rampBlocksLeft > 1) {
    gain += (targetGain - gain) / static_cast<float>(rampBlocksLeft--);
  } else {
    gain = targetGain;
  }
  return gain;
}

}  // namespace Halcyra
