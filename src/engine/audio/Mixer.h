// Mixes every audio source into the stream that the host plays.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"

namespace Halcyra {

enum class SoundCommand { Play, Loop, Once, Stop };

class Mixer final : public Ambient<Mixer> {
 public:
  static constexpr int kSampleRate = 48000;

  // Everything that a source is told: the name of its object, the command, and the clip's name (empty for Stop).
  Event<std::string_view, SoundCommand, std::string_view> commanded;

  // For the engine. While paused the mix is silent and every sound keeps its place.
  void SetPaused(bool paused);

  // For the host, from its audio thread: fills interleaved stereo samples. The host stops calling before the run
  // ends; one without sound never calls.
  void Render(std::span<float> samples);
};

}  // namespace Halcyra
