#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ModelLayer.h"
#include "engine/render/gl/View.h"

namespace Halcyra {

struct Renderer::Passes {
  Gl::FlatPass sprites;
  std::optional<Gl::ModelLayer> models;
  bool hasDrawn = false;
  int drawCalls = 0;
};

Renderer::Renderer(Gpu gpu) : gpu(gpu), passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, unsigned framebuffer) {
  using Group = Gl::FlatPass::Group;
  const DrawList::Contents& contents = list.GetContents();
  Gl::drawCalls = 0;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  const bool meshesAreStill = passes->models && passes->models->IsStill(contents);
  passes->sprites.Prepare(contents, meshesAreStill);

  // The models' shaders should delay neither the first picture nor the first item.
  if (!passes->models && (passes->hasDrawn || contents.showsModels)) passes->models.emplace(gpu);
  passes->hasDrawn = true;

  const auto bindScreen = [&] {
    const Extent corner = contents.viewport.min;
    const Extent size = Gl::ViewportSize(contents);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
  };
  const auto startPicture = [&] {
    bindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    passes->sprites.Draw(Group::BelowModels);
  };
  // Whatever is drawn off screen comes first on a tiled GPU, which pays dearly for going back to a framebuffer. One
  // that draws in memory is given the backdrop first, to fill while it works through the meshes' vertices.
  const bool backdropFirst = gpu == Gpu::InMemory && contents.showsModels && !meshesAreStill;
  if (backdropFirst) startPicture();
  if (contents.showsModels) passes->models->Render(contents, passes->sprites);
  if (backdropFirst) {
    bindScreen();
  } else {
    startPicture();
  }
  if (contents.showsModels) passes->models->Composite(contents.modelOpacity);
  passes->sprites.Draw(Group::AboveModels);
  passes->drawCalls = Gl::drawCalls;
}

int Renderer::DrawCalls() const { return passes->drawCalls; }

}  // namespace Halcyra
