#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace Halcyra {

// Lights the meshes, together with the studio reflection that is always there. Two of each kind count.
class Light final : public Visual {
 public:
  enum class Kind {
    Directional,  // Shines along its object's forward axis.
    Point,
  };

  Kind kind = Kind::Directional;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  // Of a point light, in world units.

  void Draw(DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
