#pragma once

#include <string_view>

namespace Halcyra {

class Material;
class SceneObject;
struct AnimationClip;

// A glTF model, turned into the engine's space. Its look-ups throw with the file's name when there is no match.
class Model {
 public:
  // Adds its nodes below `parent` as scene objects of the same names, with a MeshRenderer where they have a mesh.
  void BuildUnder(SceneObject& parent);

  // The object that BuildUnder made for a node.
  SceneObject& Node(const SceneObject& parent, std::string_view name) const;
  bool HasNode(std::string_view name) const;
  // Shared by every copy of the model.
  Material& SharedMaterial(std::string_view name);
  const AnimationClip& Animation(std::string_view name) const;
};

}  // namespace Halcyra
