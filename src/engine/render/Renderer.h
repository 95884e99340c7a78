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
  // Both throw std::runtime_error: if GL refuses something, or a picture's file turns out to be damaged.
  Renderer();
  ~Renderer();

  // Covers the whole framebuffer, with black bars beside the canvas.
  void Draw(const DrawList& list, unsigned framebuffer = 0);

  // Of the last picture.
  int DrawCalls() const;

 private:
  struct Passes;

  std::unique_ptr<Passes> passes;
};

}  // namespace Halcyra
