#include "engine/render/gl/ModelLayer.h"

#include "engine/render/gl/View.h"

namespace Halcyra::Gl {
namespace {

using Stage = MeshPass::Stage;

// The glow has the same reach on every screen, so its resolution is fixed.
constexpr int kGlowWidth = 108;
// In clip space: filtering and samples reach a little beyond an area's edge.
constexpr float kFringe = 0.01f;

Extent GlowSize(Extent screen) { return {kGlowWidth, glm::max(kGlowWidth * screen.y / screen.x, 1)}; }

Rect Widened(const Rect& area, Vec2 margin) {
  return area.IsEmpty() ? area : Rect{area.min - margin, area.max + margin}.Intersection(kWholeView);
}

}  // namespace

ModelLayer::Targets::Targets(Extent size)
    : samples(size, Target::Kind::Multisampled),
      layer(size, Target::Kind::WithDepth, GL_NEAREST),
      haze((size + 1) / 2, Target::Kind::WithDepth),
      glowSource(GlowSize(size) * 2, Target::Kind::WithDepth),
      glowAcross(GlowSize(size), Target::Kind::Flat),
      glow(GlowSize(size), Target::Kind::Flat) {}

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
  if (!glowArea.IsEmpty()) compositor.Blend(targets->glow, glowArea, opacity);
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
  const Vec2 texel = 1.0f / Vec2(targets->glow.Size());
  glowArea = Widened(sourceArea, texel * (2 * Compositor::kBlurReach));
  if (glowArea.IsEmpty()) return;

  BeginBehindMeshes(targets->glowSource, sourceArea);
  meshes.Draw(Stage::Glow);
  targets->glowAcross.Begin();
  compositor.Blur(targets->glowSource, glowArea, {texel.x, 0});
  targets->glow.Begin();
  compositor.Blur(targets->glowAcross, glowArea, {0, texel.y});
}

void ModelLayer::BeginBehindMeshes(Target& target, const Rect& area) {
  target.Begin();
  const Rect hidden = area.Intersection(solidArea);
  if (!hidden.IsEmpty()) target.CopyFrom(targets->layer, GL_DEPTH_BUFFER_BIT, hidden);
}

}  // namespace Halcyra::Gl
