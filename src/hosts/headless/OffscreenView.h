// Pictures of a run without a window or a GPU. It outlives any number of runs.
// Making one starts GL, which takes a moment, so a run that draws nothing should make none.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

class Engine;

class OffscreenView {
 public:
  // In pixels. Throws std::runtime_error if there is no EGL driver.
  OffscreenView(int width, int height, Renderer::Gpu gpu = Renderer::Gpu::Tiled);
  ~OffscreenView();

  // Draws the present state, and returns when the picture is complete. The run's Screen must have the view's size.
  void Draw(Engine& engine);
  // The same for a list that is already painted.
  void Draw(const DrawList& picture);

  // These three are about the last picture.
  Bitmap Pixels() const;
  // Throws std::runtime_error if the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;
  int DrawCalls() const;

 private:
  struct Graphics;

  std::unique_ptr<Graphics> graphics;
  DrawList list;
};

}  // namespace Halcyra
