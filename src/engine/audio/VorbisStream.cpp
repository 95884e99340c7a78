/*
 * Wraps stb_vorbis so that the decoder reads straight from the caller's bytes and closes when its
 * owner goes. Open hands the decoder to the constructor, which notes the channel count once, and
 * Read uses that count to turn frames into samples.
 */
#include "engine/audio/VorbisStream.h"

// This also compiles the decoder itself.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace Halcyra {

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view oggBytes) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(oggBytes.data());
  stb_vorbis* opened = stb_vorbis_open_memory(bytes, static_cast<int>(oggBytes.size()), nullptr, nullptr);
  return opened ? std::make_unique<VorbisStream>(opened) : nullptr;
}

VorbisStream::VorbisStream(stb_vorbis* opened)
    : decoder(opened, stb_vorbis_close), channelCount(static_cast<size_t>(stb_vorbis_get_info(opened).channels)) {}

int VorbisStream::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(decoder.get()).sample_rate); }

size_t VorbisStream::FrameCount() const { return stb_vorbis_stream_length_in_samples(decoder.get()); }

std::span<const int16_t> VorbisStream::Read(std::span<int16_t> samples) {
  // The decoder takes its room in samples over all channels but returns frames: 4096 stereo
  // samples hold at most 2048 frames. At the end it returns 0 and the span is empty.
  const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), static_cast<int>(channelCount),
                                                              samples.data(), static_cast<int>(samples.size()));
  return samples.first(static_cast<size_t>(frames) * channelCount);
}

void VorbisStream::Rewind() { stb_vorbis_seek_start(decoder.get()); }

}  // namespace Halcyra
