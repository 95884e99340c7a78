// The meshes, and what lies among them, drawn apart from the interface: only they need depth and samples, and only in
// the area that they cover.
#pragma once

#include <optional>

#include "engine/render/gl/Compositor.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Target.h"

namespace Halcyra::Gl {

class ModelLayer {
 public:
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

  struct Targets {
    Target samples;
    DrawList::Scenery sampled;  // What `samples` shows.
    Target layer;
    Target farHaze;
    Target nearHaze;
    Target glowSource;
    Smear glow;
    Smear glare;

    explicit Targets(Extent size);
  };

  void RenderMeshes(const DrawList::Scenery& scenery, const Rect& area);
  void RenderGlow(const Rect& sourceArea);
  // Returns the area that the result covers.
  Rect Blur(const Target& source, const Rect& area, float gain, Smear& into) const;

  MeshPass meshes;
  Compositor compositor;
  std::optional<Targets> targets;
  Rect layerArea;
  Rect farHazeArea;
  Rect nearHazeArea;
  Rect glowArea;
};

}  // namespace Halcyra::Gl
