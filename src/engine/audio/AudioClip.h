#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Halcyra {

// An Ogg Vorbis sound, mono or stereo, at the mixer's rate. Assets owns it for the whole run.
// A short one is decoded once and shared by all who play it; a long one is decoded while it plays.
class AudioClip {
 public:
  // Throws std::runtime_error if the bytes are no such sound.
  AudioClip(std::string name, std::string oggBytes);

  // The file's name without folder and ending.
  const std::string& Name() const { return name; }
  // In seconds.
  float Length() const;

  // Does ahead of time the decoding that the first play would have to do.
  void Prepare() const;

 private:
  friend class ClipReader;

  bool IsStreamed() const;

  std::string name;
  std::string oggBytes;
  size_t channelCount = 0;
  size_t frameCount = 0;
  mutable std::vector<int16_t> decoded;
};

}  // namespace Halcyra
