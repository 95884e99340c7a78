#pragma once

#include "engine/audio/SoundCommand.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class AudioClip;

// One channel of sound. It falls silent when it is disabled, and goes on whatever the time scale.
class AudioSource final : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;

  AudioSource();
  ~AudioSource() override;

  // Both also act on the one-shots that are still sounding.
  float Volume() const { return volume; }
  void SetVolume(float value);
  bool IsMuted() const { return isMuted; }
  void SetMuted(bool value);

  // Starts `clip` from its beginning, in place of the clip that was playing. Without a clip it throws.
  void Play();
  // Overlaps whatever else sounds here. Null throws.
  void PlayOnce(const AudioClip* oneShot);
  // Stops the clip and the one-shots.
  void Stop();
  // Whether the clip started by Play is looping now.
  bool IsLooping() const { return isLooping; }

 private:
  void OnDisable() override;

  void Start(const AudioClip* sound, SoundCommand command);
  void Silence();
  float HeardVolume() const { return isMuted ? 0 : volume; }

  ChannelId channel;
  float volume = 1;
  bool isMuted = false;
  bool isLooping = false;
};

}  // namespace Halcyra
