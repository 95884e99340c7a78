// Draws a DrawList with OpenGL ES 3.0 or WebGL 2:
//
//   engine.Frame(seconds, &list);
//   renderer.Draw(list);
//
// Its context must be current from its construction to its destruction. The framebuffer needs neither depth nor
// samples, and must be as large as the Screen. A renderer outlives any number of runs; after the loss of a context,
// make a new one.
#pragma once

#include <memory>

namespace Halcyra {

class DrawList;

class Renderer {
 public:
  // How the GPU goes through a frame. A phone's draws each framebuffer in tiles on the chip, and pays dearly for
  // leaving one and coming back to it. A desktop's draws straight into memory, and so does the software renderer that
  // stands in for one: that works through the vertices on the calling thread, and only then fills their pixels on
  // others, which are given something to fill meanwhile. Both give the same picture.
  enum class Gpu { Tiled, InMemory };

  // Both throw std::runtime_error: if GL refuses something, or a picture's file turns out to be damaged.
  explicit Renderer(Gpu gpu);
  ~Renderer();

  // Covers the whole framebuffer, with black bars beside the canvas.
  void Draw(const DrawList& list, unsigned framebuffer = 0);

  // Of the last picture.
  int DrawCalls() const;

 private:
  struct Passes;

  Gpu gpu;
  std::unique_ptr<Passes> passes;
};

}  // namespace Halcyra
