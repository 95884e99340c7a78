// The game in a window. The mouse is a finger, Space shakes the phone, and minimising is going to the background.
#pragma once

#include <SDL.h>

#include "hosts/common/LiveGame.h"
#include "hosts/common/SystemClocks.h"
#include "hosts/desktop/DesktopPhone.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/Speaker.h"
#include "hosts/desktop/TerminalDiagnostics.h"
#include "hosts/desktop/Window.h"
#include "hosts/native/CurlHttp.h"
#include "hosts/native/FileAssets.h"
#include "hosts/native/FileStorage.h"
#include "hosts/native/StillCameras.h"

namespace Halcyra {

enum class TouchPhase;

class DesktopHost final {
 public:
  // Both throw an exception whose message names what stops the game from running.
  explicit DesktopHost(const Options& options);
  void Run();

 private:
  void HandleEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void PushTouch(TouchPhase phase, int x, int y) const;

  std::optional<int> framesLeft;
  bool isMouseDown = false;
  bool isClosed = false;

  FileAssets assets;
  StillCameras cameras;
  SystemClocks clocks;
  TerminalDiagnostics diagnostics;
  CurlHttp http;
  DesktopPhone phone;
  FileStorage storage;

  // Each needs those above it until its end.
  Window window;
  LiveGame game;
  Speaker speaker;
};

}  // namespace Halcyra
