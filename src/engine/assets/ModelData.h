#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Halcyra {

// What a model's file holds, in the engine's space.
struct ModelData {
  struct Node {
    std::string name;
    std::optional<size_t> parent;
    std::optional<size_t> mesh;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  std::vector<Node> nodes;  // Parents before their children.
  std::vector<Mesh> meshes;
  std::vector<Material> materials;
  std::vector<std::string> materialNames;
  std::vector<AnimationClip> animations;
};

// Both throw std::runtime_error with the reason. The first checks the meshes, but leaves them out.
ModelData ReadGlb(std::string_view bytes);
std::vector<Mesh> ReadGlbMeshes(std::string_view bytes, const std::vector<Material>& materials);

}  // namespace Halcyra
