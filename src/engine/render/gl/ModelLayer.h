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
  struct Targets {
    Target samples;
    Target layer;
    Target haze;
    Target glowSource;
    Target glowAcross;
    Target glow;

    explicit Targets(Extent size);
  };

  void RenderMeshes(const Rect& area);
  void RenderGlow(const Rect& sourceArea);
  void BeginBehindMeshes(Target& target, const Rect& area);

  MeshPass meshes;
  Compositor compositor;
  std::optional<Targets> targets;
  Rect solidArea;
  Rect layerArea;
  Rect hazeArea;
  Rect glowArea;
};

}  // namespace Halcyra::Gl
