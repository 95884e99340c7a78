#include "hosts/desktop/Speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Mixer.h"

namespace Halcyra {
namespace {

// About 11 ms, so that a shot is heard within the frame that shows it.
constexpr Uint16 kBufferFrames = 512;

// On a machine without a sound card, the sound libraries fill the terminal with what looks like a crash.
class MutedStandardError final {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  int original = dup(STDERR_FILENO);
};

void FillBuffer(void* mixer, Uint8* bytes, int byteCount) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), static_cast<size_t>(byteCount) / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const SDL_AudioSpec format{.freq = kAudioSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = kAudioChannels,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, SDL_FALSE);
}

Speaker::~Speaker() {
  if (device != 0) SDL_CloseAudioDevice(device);
}

}  // namespace Halcyra
