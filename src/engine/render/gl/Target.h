#pragma once

#include <optional>

#include "engine/render/gl/Gl.h"

namespace Halcyra::Gl {

// A picture of the whole view, at a resolution of its own, to draw into.
// Areas are in clip space, where the view runs from -1 to 1.
class Target {
 public:
  enum class Kind {
    Flat,
    WithDepth,
    Multisampled,  // With depth, and without a texture.
  };

  // Throws std::runtime_error if GL cannot make it.
  Target(Extent size, Kind kind, GLint filter = GL_LINEAR);
  // Flat, and tested against the depth of another target of the same size, which must outlive it.
  Target(const Target& depthOf, GLint filter = GL_LINEAR);

  Extent Size() const { return size; }
  const Texture& Picture() const { return *picture; }

  // Makes it transparent and the place where drawing goes. A borrowed depth is left as it is.
  void Begin();
  // Goes on drawing into it.
  void Bind() const;
  // Makes what of the area lies outside the hole transparent, as Begin does, in a bound target. Every pixel that the
  // hole touches is left as it is.
  void ClearAround(const Rect& area, const Rect& hole) const;
  // Takes the buffers in the mask over from a target that is multisampled or of another size.
  void CopyFrom(const Target& source, GLbitfield mask, const Rect& area);

 private:
  // Makes the bound target transparent, as far as the scissor lets it.
  void Wipe() const;
  // The pixels that an area touches: the corners of the first and past the last.
  struct Pixels {
    Extent low;
    Extent high;
  };

  Pixels PixelsOf(const Rect& area) const;
  // Confines drawing to these pixels.
  static void Scissor(const Pixels& pixels);
  void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int sampleCount) const;
  void Check() const;

  Extent size;
  Framebuffer framebuffer;
  std::optional<Texture> picture;
  Renderbuffer samples;
  Renderbuffer depth;
  bool ownsDepth = false;
};

}  // namespace Halcyra::Gl
