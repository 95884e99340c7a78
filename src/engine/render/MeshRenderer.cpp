/*
 * Draws a mesh with one material slot for each part. A slot starts out pointing at the model's
 * shared material, until OwnMaterial gives it a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

MeshRenderer::MeshRenderer(const Mesh& mesh, std::span<const Material> sharedMaterials)
    : mesh(mesh), ownMaterials(mesh.parts.size()) {
  for (const Mesh::Part& part : mesh.parts) materials.push_back(&sharedMaterials[part.material]);
}

Material& MeshRenderer::OwnMaterial(size_t slot) {
  Require(slot < materials.size(), "a mesh was asked for a material slot that it lacks");
  if (!ownMaterials[slot]) {
    ownMaterials[slot] = std::make_unique<Material>(*materials[slot]);
    // Draw reads materials, so the slot must point at the copy for changes to show. Other
    // renderers keep the shared one.
    materials[slot] = ownMaterials[slot].get();
  }
  return *ownMaterials[slot];
}

void MeshRenderer::Draw(DrawList& list, const PaintState& state) const {
  list.AddMesh(mesh, materials, state, Owner().WorldMatrix());
}

}  // namespace Halcyra
