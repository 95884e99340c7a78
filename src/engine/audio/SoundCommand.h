// The words in which an audio source speaks to the mixer.
#pragma once

#include <cstdint>

namespace Halcyra {

// Groups the voices of one source.
enum class ChannelId : uint32_t { None };

enum class SoundCommand { Play, Loop, Once, Stop };

}  // namespace Halcyra
