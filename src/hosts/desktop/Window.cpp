/*
 * Opens a resizable window with an OpenGL ES 3 context and converts between its two measures:
 * window units, in which SDL reports the mouse, and pixels, in which the game draws. Any failure
 * to get a display, window or context becomes an exception carrying SDL's own message.
 */
#include "hosts/desktop/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Halcyra {
namespace {

constexpr Vec2 kPhoneSize{540, 1170};
// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr int kGlesVersion = 3;

// Call this straight after the failure, since another SDL call could replace the error text.
[[noreturn]] void FailTo(std::string_view deed) {
  throw std::runtime_error(fmt::format("cannot {}: {}", deed, SDL_GetError()));
}

glm::ivec2 FittingSize() {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kPhoneSize;
  // The tighter side decides. On 1920x1080 the scales are 3.2 and 0.83, so the window is about
  // 448x972.
  const Vec2 scale = Vec2(screen.w, screen.h) * kShareOfScreen / kPhoneSize;
  return kPhoneSize * std::min(scale.x, scale.y);
}

}  // namespace

Window::Display::Display() {
  // Left to choose, SDL falls back on a driver that shows nothing, and the game would run on unseen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  // The click that brings the window to the front also reaches the game as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailTo("open a display");
}

Window::Window(std::optional<glm::ivec2> size) {
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 chosen = size.value_or(FittingSize());
  window.reset(SDL_CreateWindow("Halcyra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.x, chosen.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) FailTo("open a window");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) FailTo("start OpenGL ES 3");
  // Asks for buffer swaps to wait for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  // An input method would take the Space key for itself.
  SDL_StopTextInput();
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToPixel(int x, int y) const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // SDL counts y downwards and the result counts it upwards. In a 400x800 window with 800x1600
  // pixels, (100, 200) becomes (200, 1200).
  return Vec2(x, size.y - y) * PixelSize() / Vec2(size);
}

}  // namespace Halcyra
