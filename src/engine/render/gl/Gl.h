// Owners of GL's objects, and the few states that the passes switch between.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/render/Bitmap.h"

namespace Halcyra::Gl {

template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name); }
  Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Name() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// RGBA, clamped at its edges.
class Texture {
 public:
  explicit Texture(Extent size, GLint filter = GL_LINEAR);

  Extent Size() const { return size; }
  GLuint Id() const { return name; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }
  void Write(Extent corner, Extent area, const void* pixels);

 private:
  TextureName name;
  Extent size;
};

class Program {
 public:
  // Each stage is the sum of its pieces. Throws std::runtime_error with the compiler's message.
  Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  GLuint name;
};

// GL takes a place in a buffer as a pointer.
inline const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Of the bound array buffer. Whole numbers read as fractions unless told otherwise.
void SetAttribute(GLuint location, GLint width, GLenum type, size_t stride, size_t offset, bool isNormalised = true);

void Switch(GLenum capability, bool isOn);

enum class Depth { Ignore, Test, Write };
void SetDepth(Depth depth);

// Every draw and blit counts itself here.
inline int drawCalls = 0;

}  // namespace Halcyra::Gl
