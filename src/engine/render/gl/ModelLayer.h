// The meshes, and what lies among them, drawn apart from the interface: only they need depth and samples, and only in
// the area that they cover.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Compositor.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Target.h"

namespace Halcyra::Gl {

class ModelLayer {
 public:
  explicit ModelLayer(Renderer::Gpu gpu) : gpu(gpu) {}

  // Whether the meshes are drawn as they were last time.
  bool IsStill(const DrawList::Contents& contents) const;
  // Draws into targets of its own.
  void Render(const DrawList::Contents& contents, const FlatPass& sprites);
  // Lays the result over whatever is bound.
  void Composite(float opacity) const;

 private:
  // A blurred picture, and the step on the way to it.
  struct Smear {
    Target across;
    Target result;

    explicit Smear(Extent size) : across(size, Target::Kind::Flat), result(size, Target::Kind::Flat) {}
  };

  // Each layer lies over the one before it.
  struct Targets {
    Target samples;
    DrawList::Scenery sampled;  // What `samples` and `meshes` show.
    Target farHaze;
    Target meshes;
    Target sprites;  // Tested against the depths of `meshes`, when these are kept.
    Target glowSource;
    Target softSprites;  // Tested against the depths of `glowSource`.
    Smear glow;
    Smear glare;
    Target nearHaze;

    explicit Targets(Extent size);
  };

  enum Layer : size_t { kFarHaze, kMeshes, kSprites, kSoftSprites, kGlow, kNearHaze, kLayers };

  void RenderMeshes(const DrawList::Scenery& scenery, const Rect& area);
  void RenderGlow(const Rect& sourceArea, const Rect& softArea, const FlatPass& sprites);
  // Returns the area that the result covers.
  Rect Blur(const Target& source, const Rect& area, float gain, Smear& into) const;

  Renderer::Gpu gpu;
  MeshPass meshes;
  Compositor compositor;
  std::optional<Targets> targets;
  std::array<Rect, kLayers> shownAreas;
  Rect meshArea = Rect::Nowhere();    // Of the meshes that `meshes` holds.
  Rect filledArea = Rect::Nowhere();  // Of all that `meshes` holds: the meshes, and the sprites drawn onto them.
  Rect leftArea = Rect::Nowhere();    // Of what an earlier frame left in `meshes`, still to be emptied.
  bool meshesHoldSprites = false;
};

}  // namespace Halcyra::Gl
