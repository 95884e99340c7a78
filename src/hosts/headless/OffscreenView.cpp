/*
 * Draws into an EGL pbuffer on Mesa's surfaceless platform and reads the picture back. Draw
 * renders a list and waits for GL to finish, Pixels copies the buffer and turns it upright, and
 * SavePng encodes what Pixels returns. Each view has a context of its own, so Draw, Pixels and the
 * destructor first make that context current.
 */
#include "hosts/headless/OffscreenView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>

namespace Halcyra {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot draw off screen: no EGL driver with OpenGL ES 3 was found");
}

// The display is never terminated: all views share it, and starting it is what takes the time.
class Context {
 public:
  explicit Context(Extent size) {
    // Initializing a display again is allowed and simply succeeds, so each view can do it.
    Check(eglInitialize(display, nullptr, nullptr));
    const std::array wishes{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when no configuration matches, so the count has to be checked too.
    Check(eglChooseConfig(display, wishes.data(), &config, 1, &count) && count == 1);
    surface =
        eglCreatePbufferSurface(display, config, std::array{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE}.data());
    context =
        eglCreateContext(display, config, EGL_NO_CONTEXT, std::array{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE}.data());
    // Leaves the new context current, which the renderer built after it relies on.
    Check(surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT && MakeCurrent());
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  ~Context() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
  }

  bool MakeCurrent() const {
    return eglGetCurrentContext() == context || eglMakeCurrent(display, surface, surface, context);
  }

 private:
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

struct OffscreenView::Graphics {
  Extent size;
  // Must stay between size and renderer: it is built from the one, and has to exist before the
  // other and outlive it.
  Context context{size};
  Renderer renderer;

  Graphics(Extent size, Renderer::Gpu gpu) : size(size), renderer(gpu) {}
};

OffscreenView::OffscreenView(int width, int height, Renderer::Gpu gpu)
    : graphics(std::make_unique<Graphics>(Extent(width, height), gpu)) {}

// The members are destroyed after this body, so the renderer goes while its own context is
// current, even if another view drew last.
OffscreenView::~OffscreenView() { graphics->context.MakeCurrent(); }

void OffscreenView::Draw(Engine& engine) {
  engine.Paint(list);
  Draw(list);
}

void OffscreenView::Draw(const DrawList& picture) {
  Require(picture.GetContents().pixelSize == Vec2(graphics->size), "the screen and the view differ in size");
  Check(graphics->context.MakeCurrent());
  graphics->renderer.Draw(picture);
  glFinish();
  Require(glGetError() == GL_NO_ERROR, "GL refused something that the renderer asked of it");
}

Bitmap OffscreenView::Pixels() const {
  Check(graphics->context.MakeCurrent());
  Bitmap picture(graphics->size);
  const Extent size = picture.size;
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL's first row is the bottom one, so rows are swapped around the middle. With a height of 5,
  // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
  }
  return picture;
}

void OffscreenView::SavePng(const std::filesystem::path& path) const {
  const Bitmap picture = Pixels();
  std::ofstream file(path, std::ios::binary);
  // It captures nothing, so it converts to the plain function pointer that stb takes; the file
  // comes in through the stream argument.
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool isEncoded =
      stbi_write_png_to_func(write, &file, picture.size.x, picture.size.y, Pixel::length(), picture.pixels.data(), 0);
  // A stream remembers a failed open or write, so this one flush reports those as well as a disk
  // that fills up at the end.
  if (!isEncoded || !file.flush()) throw std::runtime_error("cannot write " + path.string());
}

int OffscreenView::DrawCalls() const { return graphics->renderer.DrawCalls(); }

}  // namespace Halcyra
