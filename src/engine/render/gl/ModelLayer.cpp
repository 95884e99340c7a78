#include "engine/render/gl/ModelLayer.h"

#include <utility>

#include "engine/render/gl/View.h"

namespace Halcyra::Gl {
namespace {

using Stage = MeshPass::Stage;
using Group = FlatPass::Group;

// The glow around a lamp and the wider glare around a blade reach equally far on every screen, so their resolutions are
// fixed. Each gain applies twice.
constexpr int kGlowWidth = 108;
constexpr int kGlareWidth = 32;
constexpr float kGlowGain = 1.2f;
constexpr float kGlareGain = 1.25f;
// In clip space: filtering and samples reach a little beyond an area's edge.
constexpr float kFringe = 0.01f;

Extent WithWidth(Extent screen, int width) { return {width, glm::max(width * screen.y / screen.x, 1)}; }

Rect Widened(const Rect& area, Vec2 margin) {
  return area.IsEmpty() ? area : Rect{area.min - margin, area.max + margin}.Intersection(kWholeView);
}

}  // namespace

ModelLayer::Targets::Targets(Extent size)
    : samples(size, Target::Kind::Multisampled),
      farHaze(size / kHazeCoarseness + 1, Target::Kind::Flat),
      meshes(size, Target::Kind::WithDepth, GL_NEAREST),
      sprites(meshes, GL_NEAREST),
      glowSource(WithWidth(size, FlatPass::kSoftWidth), Target::Kind::WithDepth),
      softSprites(glowSource),
      glow(WithWidth(size, kGlowWidth)),
      glare(WithWidth(size, kGlareWidth)),
      nearHaze(farHaze.Size(), Target::Kind::Flat) {}

void ModelLayer::Render(const DrawList::Contents& contents, const FlatPass& sprites) {
  if (!targets || targets->meshes.Size() != ViewportSize(contents)) {
    targets.emplace(ViewportSize(contents));
    targets->meshes.Begin();
    meshArea = Rect::Nowhere();
    filledArea = Rect::Nowhere();
    leftArea = Rect::Nowhere();
  }
  const auto widened = [](const Rect& area) { return Widened(area, Vec2(kFringe)); };
  const auto areaOf = [&](const Rect& bounds) { return widened(AreaInView(contents, bounds)); };
  shownAreas.fill(Rect::Nowhere());

  // First, since it needs nothing of the meshes: the driver can fill it while it still works through their vertices.
  const Rect farHazeArea = areaOf(sprites.FarHazeBounds());
  const Rect nearHazeArea = areaOf(sprites.NearHazeBounds());
  if (!farHazeArea.IsEmpty()) {
    targets->farHaze.Begin();
    sprites.Draw(Group::FarHaze);
  }
  if (!nearHazeArea.IsEmpty()) {
    targets->nearHaze.Begin();
    sprites.Draw(Group::NearHaze);
  }
  shownAreas[kFarHaze] = farHazeArea;
  shownAreas[kNearHaze] = nearHazeArea;

  meshes.Prepare(contents);
  Rect solidArea = areaOf(meshes.Bounds(Stage::Solid));
  solidArea.Include(areaOf(meshes.Bounds(Stage::Glass)));
  RenderMeshes(contents.scenery, solidArea);
  shownAreas[kMeshes] = meshArea;

  // The glow needs only the meshes' depths. Where the GPU draws in memory, it comes before the sprites among the
  // meshes: its copy of the depths then waits only for the samples' copy, and the driver fills the sprites while the
  // glow's blur is set up. A tiled GPU would store the meshes' layer between the two, and load it back.
  const Rect glowArea = areaOf(meshes.Bounds(Stage::Glow));
  const Rect softArea = widened(sprites.Bounds(Group::SoftModel));
  const bool glowFirst = gpu == Renderer::Gpu::InMemory;
  if (glowFirst) RenderGlow(glowArea, softArea, sprites);

  // What an earlier frame left is emptied in the pass of the sprites, which are tested against the layer's depths, or
  // in a pass of its own if there are none.
  if (!leftArea.IsEmpty()) {
    targets->meshes.Bind();
    targets->meshes.ClearAround(std::exchange(leftArea, Rect::Nowhere()), meshArea);
  }
  Rect spriteArea = areaOf(meshes.Bounds(Stage::Halo));
  spriteArea.Include(widened(sprites.Bounds(Group::Model)));
  if (!spriteArea.IsEmpty()) {
    if (meshesHoldSprites) {
      targets->meshes.Bind();
      filledArea.Include(spriteArea);
    } else {
      targets->sprites.Begin();
    }
    meshes.Draw(Stage::Halo);
    sprites.Draw(Group::Model);
  }
  shownAreas[meshesHoldSprites ? kMeshes : kSprites].Include(spriteArea);

  if (!glowFirst) RenderGlow(glowArea, softArea, sprites);
}

void ModelLayer::Composite(float opacity) const {
  const std::array<const Target*, kLayers> layers{&targets->farHaze,     &targets->meshes,      &targets->sprites,
                                                  &targets->softSprites, &targets->glow.result, &targets->nearHaze};
  for (size_t layer = 0; layer < kLayers; ++layer) {
    if (!shownAreas[layer].IsEmpty()) compositor.Blend(*layers[layer], shownAreas[layer], opacity);
  }
}

bool ModelLayer::IsStill(const DrawList::Contents& contents) const {
  return targets && targets->meshes.Size() == ViewportSize(contents) && contents.scenery == targets->sampled;
}

// The samples are most of a frame's cost, and an item mostly lies still while its smoke and sparks move: then the
// meshes are resolved once and kept, and what lies among them is drawn apart. While they move, that would only cost a
// layer more.
void ModelLayer::RenderMeshes(const DrawList::Scenery& scenery, const Rect& area) {
  const bool isStill = scenery == targets->sampled;
  if (isStill && !meshesHoldSprites) return;
  if (!isStill) {
    targets->sampled = scenery;
    meshArea = area;
    if (!area.IsEmpty()) {
      targets->samples.Begin();
      // So that it is cleared while the vertices are worked through. A tiled GPU would store the samples, and load them
      // back.
      if (gpu == Renderer::Gpu::InMemory) glFlush();
      meshes.Draw(Stage::Solid);
      meshes.Draw(Stage::Glass);
    }
  }
  // A whole clear costs a tiled GPU nothing, and spares it loading the layer. One that draws in memory empties only
  // what an earlier frame left outside the area that the samples overwrite, and only after the copy, which is a pass of
  // its own: a clear before it would be another.
  if (gpu == Renderer::Gpu::Tiled) targets->meshes.Begin();
  if (!meshArea.IsEmpty()) {
    targets->meshes.CopyFrom(targets->samples, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, meshArea);
  }
  if (gpu == Renderer::Gpu::InMemory) leftArea = filledArea;
  filledArea = meshArea;
  meshesHoldSprites = !isStill;
}

// Large soft light is drawn as coarsely as the glow's source, and tested against the same depths.
void ModelLayer::RenderGlow(const Rect& sourceArea, const Rect& softArea, const FlatPass& sprites) {
  Rect depthArea = sourceArea;
  depthArea.Include(softArea);
  if (depthArea.IsEmpty()) return;
  targets->glowSource.Begin();
  const Rect coveredArea = depthArea.Intersection(meshArea);
  if (!coveredArea.IsEmpty()) targets->glowSource.CopyFrom(targets->meshes, GL_DEPTH_BUFFER_BIT, coveredArea);

  if (!softArea.IsEmpty()) {
    targets->softSprites.Begin();
    sprites.Draw(Group::SoftModel);
    shownAreas[kSoftSprites] = softArea;
  }
  if (sourceArea.IsEmpty()) return;
  targets->glowSource.Bind();
  meshes.Draw(Stage::Glow);
  Rect glowArea = Blur(targets->glowSource, sourceArea, kGlowGain, targets->glow);
  if (meshes.Dazzles()) {
    glowArea = Blur(targets->glow.result, glowArea, kGlareGain, targets->glare);
    targets->glow.result.Bind();
    compositor.Blend(targets->glare.result, glowArea, 1);
  }
  shownAreas[kGlow] = glowArea;
}

Rect ModelLayer::Blur(const Target& source, const Rect& area, float gain, Smear& into) const {
  const Vec2 texel = 1.0f / Vec2(into.result.Size());
  const Rect reached = Widened(area, texel * (2 * Compositor::kBlurReach));
  into.across.Begin();
  compositor.Blur(source, reached, {texel.x, 0}, gain);
  into.result.Begin();
  compositor.Blur(into.across, reached, {0, texel.y}, gain);
  return reached;
}

}  // namespace Halcyra::Gl
