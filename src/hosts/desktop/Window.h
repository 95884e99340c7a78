#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

// A resizable window whose OpenGL ES 3 context is current for as long as it exists.
class Window final {
 public:
  // A desktop's GPU, or the software renderer that stands in for one, draws straight into memory.
  static constexpr Renderer::Gpu kGpu = Renderer::Gpu::InMemory;

  // Without a size it takes a phone's shape and fits the screen. Throws std::runtime_error if it cannot open.
  explicit Window(std::optional<glm::ivec2> size);

  Vec2 PixelSize() const;
  // From the mouse's coordinates to pixels from the bottom left corner.
  Vec2 ToPixel(int x, int y) const;
  void Present() { SDL_GL_SwapWindow(window.get()); }

 private:
  struct Display {
    Display();
    ~Display() { SDL_Quit(); }
  };

  Display display;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace Halcyra
