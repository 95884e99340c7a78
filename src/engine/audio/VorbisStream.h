#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Halcyra {

// Decodes Ogg Vorbis bytes, which must outlive it, from front to back. Only opening and closing allocate.
class VorbisStream final {
 public:
  // Empty if the bytes are no such sound.
  static std::unique_ptr<VorbisStream> Open(std::string_view oggBytes);

  // Takes over an open decoder.
  explicit VorbisStream(stb_vorbis* opened);

  size_t ChannelCount() const { return channelCount; }
  int SampleRate() const;
  size_t FrameCount() const;

  // Fills interleaved samples and returns those that it filled: fewer than asked for only at the end.
  std::span<const int16_t> Read(std::span<int16_t> samples);
  void Rewind();

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
  size_t channelCount;
};

}  // namespace Halcyra
