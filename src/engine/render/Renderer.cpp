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

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, unsigned framebuffer) {
  using Group = Gl::FlatPass::Group;
  const DrawList::Contents& contents = list.GetContents();
  Gl::drawCalls = 0;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  passes->sprites.Prepare(contents, passes->models && passes->models->IsStill(contents));

  // The models' shaders should delay neither the first picture nor the first item.
  if (!passes->models && (passes->hasDrawn || contents.showsModels)) passes->models.emplace();
  passes->hasDrawn = true;

  // Whatever is drawn off screen comes first: a phone's GPU pays dearly for going back to a framebuffer.
  if (contents.showsModels) passes->models->Render(contents, passes->sprites);

  const Extent corner = contents.viewport.min;
  const Extent size = Gl::ViewportSize(contents);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  passes->sprites.Draw(Group::BelowModels);
  if (contents.showsModels) passes->models->Composite(contents.modelOpacity);
  passes->sprites.Draw(Group::AboveModels);
  passes->drawCalls = Gl::drawCalls;
}

int Renderer::DrawCalls() const { return passes->drawCalls; }

}  // namespace Halcyra
