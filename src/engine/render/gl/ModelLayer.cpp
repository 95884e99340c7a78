#include "engine/render/gl/ModelLayer.h"

#include "engine/render/gl/View.h"

namespace Halcyra::Gl {
namespace {

using Stage = MeshPass::Stage;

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
      layer(size, Target::Kind::WithDepth, GL_NEAREST),
      haze(size / kHazeCoarseness + 1, Target::Kind::WithDepth),
      glowSource(WithWidth(size, 2 * kGlowWidth), Target::Kind::WithDepth),
      glow(WithWidth(size, kGlowWidth)),
      glare(WithWidth(size, kGlareWidth)) {}

void ModelLayer::Render(const DrawList::Contents& contents, const FlatPass& sprites) {
  if (!targets || targets->layer.Size() != ViewportSize(contents)) targets.emplace(ViewportSize(contents));
  const auto areaOf = [&](const Rect& bounds) { return Widened(AreaInView(contents, bounds), Vec2(kFringe)); };
  meshes.Prepare(contents);

  solidArea = areaOf(meshes.Bounds(Stage::Solid));
  solidArea.Include(areaOf(meshes.Bounds(Stage::Glass)));
  RenderMeshes(solidArea);
  meshes.Draw(Stage::Halo);
  sprites.Draw(FlatPass::Group::Model);
  layerArea = solidArea;
  layerArea.Include(areaOf(meshes.Bounds(Stage::Halo)));
  layerArea.Include(areaOf(contents.model.bounds));

  RenderGlow(areaOf(meshes.Bounds(Stage::Glow)));

  hazeArea = areaOf(contents.haze.bounds);
  if (hazeArea.IsEmpty()) return;
  BeginBehindMeshes(targets->haze, hazeArea);
  sprites.Draw(FlatPass::Group::Haze);
}

void ModelLayer::Composite(float opacity) const {
  if (!layerArea.IsEmpty()) compositor.Blend(targets->layer, layerArea, opacity);
  if (!glowArea.IsEmpty()) compositor.Blend(targets->glow.result, glowArea, opacity);
  if (!hazeArea.IsEmpty()) compositor.Blend(targets->haze, hazeArea, opacity);
}

void ModelLayer::RenderMeshes(const Rect& area) {
  if (!area.IsEmpty()) {
    targets->samples.Begin();
    meshes.Draw(Stage::Solid);
    meshes.Draw(Stage::Glass);
  }
  targets->layer.Begin();
  if (!area.IsEmpty()) targets->layer.CopyFrom(targets->samples, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, area);
}

void ModelLayer::RenderGlow(const Rect& sourceArea) {
  glowArea = sourceArea;
  if (glowArea.IsEmpty()) return;
  BeginBehindMeshes(targets->glowSource, sourceArea);
  meshes.Draw(Stage::Glow);
  glowArea = Blur(targets->glowSource, sourceArea, kGlowGain, targets->glow);

  if (!meshes.Dazzles()) return;
  glowArea = Blur(targets->glow.result, glowArea, kGlareGain, targets->glare);
  targets->glow.result.Bind();
  compositor.Blend(targets->glare.result, glowArea, 1);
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

void ModelLayer::BeginBehindMeshes(Target& target, const Rect& area) {
  target.Begin();
  const Rect hidden = area.Intersection(solidArea);
  if (!hidden.IsEmpty()) target.CopyFrom(targets->layer, GL_DEPTH_BUFFER_BIT, hidden);
}

}  // namespace Halcyra::Gl
