/*
 * Wraps the GL calls with which the passes make textures, link shaders, describe vertices and
 * switch states. A Program compiles its two stages onto one GL program, links them, and gathers
 * the logs only if the link fails. SetAttribute works on whatever vertex array and array buffer
 * are bound, so those binds must come first.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halcyra::Gl {
namespace {

// GLSL takes #version only at the very start, so this goes ahead of the pieces, which must not
// bring their own.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

template <typename GetLog>
std::string FirstLineOfLog(GLuint name, GetLog getLog) {
  std::array<char, 512> log{};
  getLog(name, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

GLuint Compile(GLuint program, GLenum stage, std::initializer_list<const char*> pieces) {
  std::vector<const char*> source{kPreamble};
  source.insert(source.end(), pieces);
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(source.size()), source.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on with the program.
  return shader;
}

}  // namespace

Texture::Texture(Extent size, GLint filter) : size(size) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(Extent corner, Extent area, const void* pixels) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, area.x, area.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Program::Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment)
    : name(glCreateProgram()) {
  const std::array shaders{Compile(name, GL_VERTEX_SHADER, vertex), Compile(name, GL_FRAGMENT_SHADER, fragment)};
  glLinkProgram(name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  // A shader that did not compile fails the link too, so this one test covers both stages.
  if (isLinked) return;

  std::string message = "the graphics driver refused a shader: ";
  for (const GLuint shader : shaders) message += FirstLineOfLog(shader, glGetShaderInfoLog);
  message += FirstLineOfLog(name, glGetProgramInfoLog);
  // No destructor runs when a constructor throws, so the name is released here, once its log has
  // been read.
  glDeleteProgram(name);
  throw std::runtime_error(message);
}

void SetAttribute(GLuint location, GLint width, GLenum type, size_t stride, size_t offset, bool isNormalised) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, width, type, isNormalised && type != GL_FLOAT, static_cast<GLsizei>(stride),
                        Offset(offset));
}

void Switch(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

void SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  // The mask also governs clearing: glClear leaves the depths alone unless Depth::Write was set
  // last.
  glDepthMask(depth == Depth::Write);
}

}  // namespace Halcyra::Gl
