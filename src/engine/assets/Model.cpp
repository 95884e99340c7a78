/*
 * Holds a parsed glTF model and builds copies of it in the scene. The first build reads the file a
 * second time to get the meshes, and later builds use the kept ones. Look-ups by name search the
 * parsed lists in order and take the first match; those that must succeed end in FailToFind.
 */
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

template <typename Reader>
auto ReadWith(const std::string& path, const Reader& read) {
  // Read outside the try, since ReadFile's errors already carry the path.
  const std::string bytes = Assets::Current().ReadFile(path);
  try {
    return read(bytes);
  } catch (const std::runtime_error& error) {
    RejectAsset(path, error.what());
  }
}

}  // namespace

Model::Model(std::string path)
    : path(std::move(path)), data(std::make_unique<ModelData>(ReadWith(this->path, ReadGlb))) {}

Model::~Model() = default;

void Model::BuildUnder(SceneObject& parent) {
  if (data->meshes.empty()) {
    data->meshes = ReadWith(path, [this](std::string_view bytes) { return ReadGlbMeshes(bytes, data->materials); });
  }

  std::vector<SceneObject*> objects;
  for (const ModelData::Node& node : data->nodes) {
    // `objects` runs parallel to the nodes, and ReadGlb lists a parent before its children, so the
    // parent's object exists by now. Nodes without a parent go directly below `parent`.
    SceneObject& object = (node.parent ? *objects[*node.parent] : parent).AddChild(node.name);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh) object.Add<MeshRenderer>(data->meshes.at(*node.mesh), data->materials);
    objects.push_back(&object);
  }
}

SceneObject& Model::Node(const SceneObject& parent, std::string_view name) const {
  // The model is asked first, so that an object of this name that came from elsewhere does not
  // pass for one of its nodes.
  SceneObject* object = HasNode(name) ? parent.FindDescendant(name) : nullptr;
  if (!object) FailToFind("node", name);
  return *object;
}

bool Model::HasNode(std::string_view name) const { return FindNamed(data->nodes, name) != nullptr; }

bool Model::HasMesh(std::string_view nodeName) const {
  const ModelData::Node* node = FindNamed(data->nodes, nodeName);
  // A node whose glTF mesh has no primitives also counts as having none.
  return node && node->mesh;
}

bool Model::HasMaterial(std::string_view name) const {
  return std::count(data->materialNames.begin(), data->materialNames.end(), name) > 0;
}

Material& Model::SharedMaterial(std::string_view name) {
  const auto& names = data->materialNames;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) FailToFind("material", name);
  // Names and materials are parallel lists, so a name's index is its material's.
  return data->materials[found - names.begin()];
}

bool Model::HasAnimation(std::string_view name) const { return FindNamed(data->animations, name) != nullptr; }

const AnimationClip& Model::Animation(std::string_view name) const {
  const AnimationClip* clip = FindNamed(data->animations, name);
  if (!clip) FailToFind("animation", name);
  return *clip;
}

void Model::FailToFind(std::string_view kind, std::string_view name) const {
  RejectAsset(path, "it has no " + std::string(kind) + " '" + std::string(name) + "'");
}

}  // namespace Halcyra
