#pragma once

#include <string>

namespace Halcyra {

// An Ogg Vorbis sound. Assets owns it for the whole run.
class AudioClip {
 public:
  // Throws std::runtime_error if the bytes are no such sound.
  AudioClip(std::string name, std::string oggBytes);

  // The file's name without folder and ending.
  const std::string& Name() const { return name; }
  // In seconds.
  float Length() const { return length; }

  // Does ahead of time the decoding that the first play would have to do.
  void Prepare() const;

 private:
  std::string name;
  float length = 0;
};

}  // namespace Halcyra
