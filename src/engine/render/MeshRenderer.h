#pragma once

#include <cstddef>

#include "engine/render/Visual.h"

namespace Halcyra {

class Material;

// Draws a mesh at its object. Model::BuildUnder makes them.
class MeshRenderer final : public Visual {
 public:
  // This renderer's own copy of a material, made on first use. A slot that the mesh lacks throws.
  Material& OwnMaterial(size_t slot = 0);

  void Draw(DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
