#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Halcyra {

class Material;
class SceneObject;
struct AnimationClip;
struct ModelData;

// A glTF model, turned into the engine's space. Its look-ups throw with the file's name when there is no match.
class Model {
 public:
  // A run shows few of its models, so the meshes are only checked now, and kept from when it is first built.
  explicit Model(std::string path);
  ~Model();

  // Adds its nodes below `parent` as scene objects of the same names, with a MeshRenderer where they have a mesh.
  void BuildUnder(SceneObject& parent);

  // The object that BuildUnder made for a node.
  SceneObject& Node(const SceneObject& parent, std::string_view name) const;
  bool HasNode(std::string_view name) const;
  bool HasMesh(std::string_view nodeName) const;
  bool HasMaterial(std::string_view name) const;
  // Shared by every copy of the model.
  Material& SharedMaterial(std::string_view name);
  bool HasAnimation(std::string_view name) const;
  const AnimationClip& Animation(std::string_view name) const;

 private:
  [[noreturn]] void FailToFind(std::string_view kind, std::string_view name) const;

  std::string path;
  std::unique_ptr<ModelData> data;
};

}  // namespace Halcyra
