#include "engine/render/gl/Target.h"

#include <stdexcept>

namespace Halcyra::Gl {
namespace {

// Every implementation has this many.
constexpr int kSamples = 4;

}  // namespace

Target::Target(Extent size, Kind kind, GLint filter) : size(size) {
  Bind();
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

void Target::Clear(const Rect& area) const {
  Scissor(area);
  Wipe();
  glDisable(GL_SCISSOR_TEST);
}

void Target::CopyFrom(const Target& source, GLbitfield mask, const Rect& area) {
  Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
  Scissor(area);
  glBlitFramebuffer(0, 0, source.size.x, source.size.y, 0, 0, size.x, size.y, mask, GL_NEAREST);
  glDisable(GL_SCISSOR_TEST);
  ++drawCalls;
}

void Target::Wipe() const {
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(ownsDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void Target::Scissor(const Rect& area) const {
  const Vec2 half = Vec2(size) / 2.0f;
  const Extent low = glm::floor((area.min + 1.0f) * half);
  const Extent high = glm::ceil((area.max + 1.0f) * half);
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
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
