// halcyra-floor PICTURE FRAMES: the least that any game in this window costs. It draws one full-screen picture.
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "bench/BenchWindow.h"
#include "engine/core/Numbers.h"
#include "engine/render/Bitmap.h"

namespace {

// Needs no vertex buffer: gl_VertexID 0 to 3 gives uv (0,0), (1,0), (0,1) and (1,1), a strip that
// covers the screen. The y is turned over, so uv (0,0) lands at the top left, (-1,1), and the
// picture's first row is shown uppermost.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace Halcyra;
  if (argc != 3) throw std::runtime_error("usage: halcyra-floor PICTURE FRAMES");
  // Comes before the GL calls below, which need a current context.
  Bench::BenchWindow window;

  std::ostringstream file;
  file << std::ifstream(argv[1], std::ios::binary).rdbuf();
  // A picture that cannot be decoded ends the run here, as value() throws.
  const Bitmap picture = Bitmap::Decode(file.str()).value();
  // Fills the texture bound to the active unit. The sampler uniform is not set, so it keeps its
  // initial value and reads unit 0.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // The default filter expects mipmaps, and only level 0 is uploaded; without this line the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);

  // The first interval also holds the loading and linking above, since timing began in the
  // window's constructor. The median keeps that one slow frame from deciding the figure.
  for (int frames = ParseInt(argv[2]).value(); frames > 0; --frames) {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    window.Present();
  }
  // GL holds an error until it is read, so one check after the loop can also report a program that
  // did not link, which glUseProgram refuses.
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("GL refused to draw");
  window.PrintFigures();
} catch (const std::exception& error) {
  fmt::print(stderr, "halcyra-floor: {}\n", error.what());
  return 1;
}
