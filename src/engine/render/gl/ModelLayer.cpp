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

void RenderHaze(Target& target, const FlatPass& sprites, FlatPass::Group group) {
  target.Begin();
  sprites.Draw(group);
}

}  // namespace

ModelLayer::Targets::Targets(Extent size)
    : samples(size, Target::Kind::Multisampled),
      layer(size, Target::Kind::WithDepth, GL_NEAREST),
      farHaze(size / kHazeCoarseness + 1, Target::Kind::Flat),
      nearHaze(farHaze.Size(), Target::Kind::Flat),
      glowSource(WithWidth(size, 2 * kGlowWidth), Target::Kind::WithDepth),
      glow(WithWidth(size, kGlowWidth)),
      glare(WithWidth(size, kGlareWidth)) {}

void ModelLayer::Render(const DrawList::Contents& contents, const FlatPass& sprites) {
  if (!targets || targets->layer.Size() != ViewportSize(contents)) targets.emplace(ViewportSize(contents));
  const auto areaOf = [&](const Rect& bounds) { return Widened(AreaInView(contents, bounds), Vec2(kFringe)); };

  // First, since it needs nothing of the meshes: the driver can fill it while it still works through their vertices.
  farHazeArea = areaOf(sprites.FarHazeBounds());
  nearHazeArea = areaOf(sprites.NearHazeBounds());
  if (!farHazeArea.IsEmpty()) RenderHaze(targets->farHaze, sprites, FlatPass::Group::FarHaze);
  if (!nearHazeArea.IsEmpty()) RenderHaze(targets->nearHaze, sprites, FlatPass::Group::NearHaze);

  meshes.Prepare(contents);
  Rect solidArea = areaOf(meshes.Bounds(Stage::Solid));
  solidArea.Include(areaOf(meshes.Bounds(Stage::Glass)));
  RenderMeshes(contents.scenery, solidArea);
  meshes.Draw(Stage::Halo);
  sprites.Draw(FlatPass::Group::Model);
  layerArea = solidArea;
  layerArea.Include(areaOf(meshes.Bounds(Stage::Halo)));
  layerArea.Include(areaOf(contents.model.bounds));

  RenderGlow(areaOf(meshes.Bounds(Stage::Glow)));
}

void ModelLayer::Composite(float opacity) const {
  const auto lay = [&](const Target& target, const Rect& area) {
    if (!area.IsEmpty()) compositor.Blend(target, area, opacity);
  };
  lay(targets->farHaze, farHazeArea);
  lay(targets->layer, layerArea);
  lay(targets->glow.result, glowArea);
  lay(targets->nearHaze, nearHazeArea);
}

// The samples are most of a frame's cost, and an item mostly lies still while its smoke and sparks move.
void ModelLayer::RenderMeshes(const DrawList::Scenery& scenery, const Rect& area) {
  if (!area.IsEmpty() && scenery != targets->sampled) {
    targets->sampled = scenery;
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
  targets->glowSource.Begin();
  targets->glowSource.CopyFrom(targets->layer, GL_DEPTH_BUFFER_BIT, sourceArea);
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

}  // namespace Halcyra::Gl
