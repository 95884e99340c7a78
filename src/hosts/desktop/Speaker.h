#pragma once

#include <SDL.h>

namespace Halcyra {

class Mixer;

// Plays the mix on the default sound device for as long as it exists. Without a device it does nothing.
class Speaker final {
 public:
  explicit Speaker(Mixer& mixer);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

 private:
  SDL_AudioDeviceID device = 0;
};

}  // namespace Halcyra
