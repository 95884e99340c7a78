#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Halcyra {

struct Mesh;

// Draws a mesh at its object. Model::BuildUnder makes them.
class MeshRenderer final : public Visual {
 public:
  // The mesh and its model's materials must outlive it.
  MeshRenderer(const Mesh& mesh, std::span<const Material> sharedMaterials);

  // This renderer's own copy of a material, made on first use. A slot that the mesh lacks throws.
  Material& OwnMaterial(size_t slot = 0);

  void Draw(DrawList& list, const PaintState& state) const override;

 private:
  const Mesh& mesh;
  std::vector<const Material*> materials;
  std::vector<std::unique_ptr<Material>> ownMaterials;
};

}  // namespace Halcyra
