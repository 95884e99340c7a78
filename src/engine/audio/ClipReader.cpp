#include "engine/audio/ClipReader.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace Halcyra {
namespace {

constexpr float kFullScale = 32768;

}  // namespace

ClipReader::ClipReader(const AudioClip& clip, bool loops) : channelCount(clip.channelCount), loops(loops) {
  clip.Prepare();
  decoded = clip.decoded;
  if (clip.IsStreamed()) stream = VorbisStream::Open(clip.oggBytes);
}

bool ClipReader::Read(AudioBlock& block) {
  std::span<float> rest(block);
  rest = rest.subspan(Fill(rest));
  while (loops && !rest.empty()) {
    Rewind();
    const size_t filled = Fill(rest);
    // A damaged stream that yields nothing would otherwise hold the audio thread for ever.
    if (filled == 0) break;
    rest = rest.subspan(filled);
  }
  return rest.empty();
}

// Returns how many samples it wrote before the clip ended.
size_t ClipReader::Fill(std::span<float> stereo) {
  std::array<int16_t, kAudioBlockFrames * kAudioChannels> scratch{};
  const auto samples = Take(std::span(scratch).first(stereo.size() / kAudioChannels * channelCount));
  size_t filled = 0;
  for (size_t left = 0; left < samples.size(); left += channelCount) {
    stereo[filled++] = static_cast<float>(samples[left]) / kFullScale;
    stereo[filled++] = static_cast<float>(samples[left + channelCount - 1]) / kFullScale;
  }
  return filled;
}

// The next samples, at most as many as `scratch` holds.
std::span<const int16_t> ClipReader::Take(std::span<int16_t> scratch) {
  if (stream) return stream->Read(scratch);
  const auto samples = decoded.subspan(position, std::min(scratch.size(), decoded.size() - position));
  position += samples.size();
  return samples;
}

void ClipReader::Rewind() {
  if (stream) stream->Rewind();
  position = 0;
}

}  // namespace Halcyra
