/*
 * Wraps a framebuffer of fixed size with its colour and, depending on the kind, a depth buffer of
 * its own or one borrowed from another target. Building, beginning or copying into a target leaves
 * it bound for drawing. Whatever sets the scissor switches it off again, because a later clear
 * would otherwise reach only part of the target.
 */
#include "engine/render/gl/Target.h"

#include <stdexcept>

namespace Halcyra::Gl {
namespace {

// Every implementation has this many.
constexpr int kSamples = 4;

}  // namespace

Target::Target(Extent size, Kind kind, GLint filter) : size(size) {
  Bind();
  // Zero samples make the multisample call in Attach allocate an ordinary buffer.
  const int sampleCount = kind == Kind::Multisampled ? kSamples : 0;
  if (kind == Kind::Multisampled) {
    Attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, sampleCount);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.emplace(size, filter).Id(), 0);
  }
  ownsDepth = kind != Kind::Flat;
  if (ownsDepth) Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, sampleCount);
  Check();
}

// `ownsDepth` stays false, so that Wipe spares the lender's depths.
Target::Target(const Target& depthOf, GLint filter) : size(depthOf.size) {
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.emplace(size, filter).Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthOf.depth);
  Check();
}

void Target::Begin() {
  Bind();
  Wipe();
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::ClearAround(const Rect& area, const Rect& hole) const {
  if (area.IsEmpty()) return;
  const auto [low, high] = PixelsOf(area);
  // An empty hole keeps nothing, and one beside the area keeps none of it.
  const Pixels touched = hole.IsEmpty() ? Pixels{low, low} : PixelsOf(hole);
  // With an area of pixels 10 to 90 each way and a hole of 40 to 60, the bands are rows 10 to 40
  // and 60 to 90 in full, then columns 10 to 40 and 60 to 90 between them.
  const Extent keptLow = glm::clamp(touched.low, low, high);
  const Extent keptHigh = glm::clamp(touched.high, low, high);
  // Below, above, left and right of what is kept.
  for (const Pixels& band :
       {Pixels{low, {high.x, keptLow.y}}, Pixels{{low.x, keptHigh.y}, high},
        Pixels{{low.x, keptLow.y}, {keptLow.x, keptHigh.y}}, Pixels{{keptHigh.x, keptLow.y}, {high.x, keptHigh.y}}}) {
    if (band.low.x >= band.high.x || band.low.y >= band.high.y) continue;
    Scissor(band);
    Wipe();
  }
  glDisable(GL_SCISSOR_TEST);
}

void Target::CopyFrom(const Target& source, GLbitfield mask, const Rect& area) {
  Bind();
  // Only after Bind, which sets the read framebuffer too.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
  Scissor(PixelsOf(area));
  // The rectangles stay whole, as GL demands equal ones when resolving samples, and the scissor
  // limits what is written. Depth can only be copied with GL_NEAREST.
  glBlitFramebuffer(0, 0, source.size.x, source.size.y, 0, 0, size.x, size.y, mask, GL_NEAREST);
  glDisable(GL_SCISSOR_TEST);
  ++drawCalls;
}

void Target::Wipe() const {
  // glClear leaves depths alone while their mask is off.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(ownsDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

Target::Pixels Target::PixelsOf(const Rect& area) const {
  const Vec2 half = Vec2(size) / 2.0f;
  // Rounded outwards: at a width of 100, -0.25 to 0.255 becomes pixels 37 to 63.
  return {glm::floor((area.min + 1.0f) * half), glm::ceil((area.max + 1.0f) * half)};
}

void Target::Scissor(const Pixels& pixels) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.low.x, pixels.low.y, pixels.high.x - pixels.low.x, pixels.high.y - pixels.low.y);
}

void Target::Check() const {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw off screen at this size");
  }
}

void Target::Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int sampleCount) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace Halcyra::Gl
