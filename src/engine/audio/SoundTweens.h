// The tweens of sound. Tweens.h starts the rest, and Tween.h says how they all behave.
#pragma once

#include "engine/tween/Tween.h"

namespace Halcyra {

class AudioSource;

namespace Tweens {

Tween& Volume(AudioSource& source, float volume, float seconds);

}  // namespace Tweens
}  // namespace Halcyra
