/*
 * Turns a component's calls into commands for its own mixer channel. Play, PlayOnce and Stop also
 * raise the mixer's `commanded` event, while falling silent on disable or destruction raises
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

AudioSource::AudioSource() : channel(Mixer::Current().NewChannel()) {}

// A source that was never enabled gets no disable hook, yet it may be sounding.
AudioSource::~AudioSource() {
  if (Mixer::Exists()) Silence();
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  // The volume is stored even while muted: a source set to 0.6 sends 0 until it is unmuted, then
  // 0.6.
  Mixer::Current().SetVolume(channel, HeardVolume());
}

void AudioSource::SetMuted(bool value) {
  isMuted = value;
  Mixer::Current().SetVolume(channel, HeardVolume());
}

void AudioSource::Play() {
  Start(clip, loop ? SoundCommand::Loop : SoundCommand::Play);
  // Set only after Start, which throws without a clip and would otherwise leave the flag wrong.
  // PlayOnce leaves it alone, as the clip plays on.
  isLooping = loop;
}

void AudioSource::PlayOnce(const AudioClip* oneShot) { Start(oneShot, SoundCommand::Once); }

void AudioSource::Stop() {
  Silence();
  Mixer::Current().commanded.Raise(Owner().name, SoundCommand::Stop, {});
}

void AudioSource::OnDisable() { Silence(); }

void AudioSource::Start(const AudioClip* sound, SoundCommand command) {
  Require(sound != nullptr, "an audio source was told to play without a clip");
  Mixer& mixer = Mixer::Current();
  mixer.Start(channel, *sound, command, HeardVolume());
  mixer.commanded.Raise(Owner().name, command, sound->Name());
}

void AudioSource::Silence() {
  isLooping = false;
  Mixer::Current().Stop(channel);
}

}  // namespace Halcyra
