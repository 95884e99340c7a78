/*
 * Checks a sound's format once, when it is made, and keeps the compressed bytes. Prepare decodes a
 * short clip into samples that ClipReader then shares, while a streamed clip keeps only its bytes.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/AudioBlock.h"
#include "engine/audio/VorbisStream.h"

namespace Halcyra {
namespace {

// Every effect is shorter than this. A tune would take 6 MB decoded, and stall the frame that decodes it.
constexpr float kStreamedFromSeconds = 6;

}  // namespace

AudioClip::AudioClip(std::string name, std::string oggBytes) : name(std::move(name)), oggBytes(std::move(oggBytes)) {
  // The parameter of the same name has been moved from, so only the member still holds the bytes.
  const auto stream = VorbisStream::Open(this->oggBytes);
  if (!stream || stream->FrameCount() == 0) throw std::runtime_error("'" + Name() + "' is not an Ogg Vorbis sound");
  if (stream->SampleRate() != kAudioSampleRate || stream->ChannelCount() > kAudioChannels) {
    throw std::runtime_error("'" + Name() + "' must be mono or stereo at " + std::to_string(kAudioSampleRate) + " Hz");
  }
  channelCount = stream->ChannelCount();
  frameCount = stream->FrameCount();
}

float AudioClip::Length() const { return static_cast<float>(frameCount) / kAudioSampleRate; }

void AudioClip::Prepare() const {
  // Samples decoded earlier must stay where they are, since readers hold spans into them.
  if (IsStreamed() || !decoded.empty()) return;
  decoded.resize(frameCount * channelCount);
  VorbisStream::Open(oggBytes)->Read(decoded);
}

bool AudioClip::IsStreamed() const { return Length() >= kStreamedFromSeconds; }

}  // namespace Halcyra
