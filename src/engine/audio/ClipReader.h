#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioBlock.h"
#include "engine/audio/VorbisStream.h"

namespace Halcyra {

class AudioClip;

// A position in a clip. Making or destroying one may allocate; reading never does.
class ClipReader final {
 public:
  ClipReader() = default;
  ClipReader(const AudioClip& clip, bool loops);

  // Fills the block in stereo. Once the clip has ended it returns false, with the rest of the block untouched.
  bool Read(AudioBlock& block);

 private:
  size_t Fill(std::span<float> stereo);
  std::span<const int16_t> Take(std::span<int16_t> scratch);
  void Rewind();

  std::unique_ptr<VorbisStream> stream;
  std::span<const int16_t> decoded;
  size_t position = 0;
  size_t channelCount = 1;
  bool loops = false;
};

}  // namespace Halcyra
