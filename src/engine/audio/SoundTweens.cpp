/*
 * Adapts a source's volume to the general number tween through a getter and a setter that hold the
 * source by reference.
 */
#include "engine/audio/SoundTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace Halcyra::Tweens {

Tween& Volume(AudioSource& source, float volume, float seconds) {
  const auto get = [&source] { return source.Volume(); };
  const auto set = [&source](float value) { source.SetVolume(value); };
  return Number(source, get, set, volume, seconds);
}

}  // namespace Halcyra::Tweens
