/*
 * Runs the game in an SDL window. The constructor builds the services, then the window, the game
 * and the speaker; Run then alternates between handling events and refreshing the game. Mouse
 * events become touches of a single finger, Space goes to the phone, and window events resize the
 * game or move it to and from the background.
 */
#include "hosts/desktop/DesktopHost.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "hosts/desktop/Indicators.h"

namespace Halcyra {
namespace {

constexpr int kMouseFinger = 0;
constexpr Uint32 kNapMilliseconds = 1;

StillCameras CamerasSeeing(const std::optional<std::filesystem::path>& file) {
  StillCameras cameras;
  if (!file) return cameras;
  std::ostringstream bytes;
  // The opening is not checked here: a file that cannot be opened leaves the text empty, and
  // Decode is left to judge it.
  bytes << std::ifstream(*file, std::ios::binary).rdbuf();
  const auto picture = Bitmap::Decode(bytes.str());
  if (!picture) throw std::runtime_error("--camera: cannot read " + file->string() + " as a PNG or JPEG picture");
  cameras.SetUprightPicture(*picture);
  return cameras;
}

// A steady clock, since a change of the system's time would otherwise reach the pacer as a jump.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Members are built in the order of their declaration, not of this list. The speaker comes last
// and so goes first, which ends the audio callback before the game is torn down.
DesktopHost::DesktopHost(const Options& options)
    : framesLeft(options.frameLimit),
      cameras(CamerasSeeing(options.cameraPicture)),
      phone(options.network),
      storage(options.dataFolder, FileStorage::Holding::Alone),
      window(options.windowSize),
      game({assets, cameras, clocks, diagnostics, http, phone, storage}, phone, Window::kGpu),
      speaker(Mixer::Current()) {
  game.Resize(window.PixelSize());
  Indicators::Show(phone);
}

void DesktopHost::Run() {
  // Without a limit framesLeft is empty, which never equals 0, so only closing the window ends the
  // loop.
  while (!isClosed && framesLeft != 0) {
    HandleEvents();
    if (game.Refresh(SteadySeconds())) {
      window.Present();
      // Counts pictures shown, not game frames: one Refresh may run several frames.
      if (framesLeft) --*framesLeft;
    } else {
      // Nothing was due, so this nap keeps the loop from using a whole processor core.
      SDL_Delay(kNapMilliseconds);
    }
  }
}

void DesktopHost::HandleEvents() {
  // Given no place to put the event, SDL leaves it in the queue, so the loop below still receives
  // it. In the background this blocks the thread until something happens.
  if (game.IsInBackground()) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
}

void DesktopHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      isClosed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (isMouseDown) PushTouch(TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_SPACE) phone.HoldShakeKey(event.key.state == SDL_PRESSED);
      break;
    default:
      break;
  }
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event's own size is in window units, which differ from pixels on a high-density
      // display.
      game.Resize(window.PixelSize());
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // The release may come later or not at all. If it does come, HandleButton finds the button
      // already up and drops it.
      isMouseDown = false;
      game.SetInBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      game.SetInBackground(false);
      break;
    default:
      break;
  }
}

void DesktopHost::HandleButton(const SDL_MouseButtonEvent& event) {
  const bool isPressed = event.state == SDL_PRESSED;
  // Only a change of the left button counts, so a second press or a stray release pushes no touch.
  if (event.button != SDL_BUTTON_LEFT || isPressed == isMouseDown) return;
  isMouseDown = isPressed;
  PushTouch(isPressed ? TouchPhase::Began : TouchPhase::Ended, event.x, event.y);
}

void DesktopHost::PushTouch(TouchPhase phase, int x, int y) const {
  Input::Current().Push(kMouseFinger, phase, window.ToPixel(x, y));
}

}  // namespace Halcyra
