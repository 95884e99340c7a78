#include "engine/assets/Model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/ModelData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

template <typename T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [name](const T& entry) { return entry.name == name; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

Model::Model(std::string path) : path(std::move(path)) {
  if (!LooksLikeGlb(Assets::Current().ReadFile(this->path))) RejectAsset(this->path, "not a whole binary glTF model");
}

Model::~Model() = default;

void Model::BuildUnder(SceneObject& parent) {
  std::vector<SceneObject*> objects;
  for (const ModelData::Node& node : Data().nodes) {
    SceneObject& object = (node.parent ? *objects[*node.parent] : parent).AddChild(node.name);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh) object.Add<MeshRenderer>(data->meshes[*node.mesh], data->materials);
    objects.push_back(&object);
  }
}

SceneObject& Model::Node(const SceneObject& parent, std::string_view name) const {
  SceneObject* object = HasNode(name) ? parent.FindDescendant(name) : nullptr;
  if (!object) FailToFind("node", name);
  return *object;
}

bool Model::HasNode(std::string_view name) const { return FindNamed(Data().nodes, name) != nullptr; }

Material& Model::SharedMaterial(std::string_view name) {
  const auto& names = Data().materialNames;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) FailToFind("material", name);
  return data->materials[found - names.begin()];
}

bool Model::HasAnimation(std::string_view name) const { return FindNamed(Data().animations, name) != nullptr; }

const AnimationClip& Model::Animation(std::string_view name) const {
  const AnimationClip* clip = FindNamed(Data().animations, name);
  if (!clip) FailToFind("animation", name);
  return *clip;
}

ModelData& Model::Data() const {
  if (data) return *data;
  const std::string bytes = Assets::Current().ReadFile(path);
  try {
    data = std::make_unique<ModelData>(ReadGlb(bytes));
  } catch (const std::runtime_error& error) {
    RejectAsset(path, error.what());
  }
  return *data;
}

void Model::FailToFind(std::string_view kind, std::string_view name) const {
  RejectAsset(path, "it has no " + std::string(kind) + " '" + std::string(name) + "'");
}

}  // namespace Halcyra
