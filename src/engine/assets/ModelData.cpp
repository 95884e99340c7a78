/*
 * Parses binary glTF and converts its materials, nodes, animations and meshes into engine data,
 * mirroring z on the way. ReadGlb takes materials before meshes, whose parts are ordered by them,
 * and nodes before animations, whose targets are checked against them. It converts the meshes only
 * to find errors at load and drops the result; ReadGlbMeshes parses the bytes again and keeps
 * them. Bad input throws std::runtime_error without a path, which the caller has to add.
 */
#include "engine/assets/ModelData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "engine/assets/TinyGltf.h"

namespace Halcyra {
namespace {

namespace gltf = tinygltf;

// glTF's z points at the viewer.
constexpr Vec3 kMirror{1, 1, -1};
// Mirroring z reverses turns about x and y but not those about z, so a quaternion's x and y change
// sign while z and w stay.
constexpr Vec4 kMirrorRotation{-1, -1, 1, 1};
// A normal's -1 to 1 is spread over -127 to 127, and a colour's 0 to 1 over 0 to 255.
constexpr float kNormalSteps = 127;
constexpr float kColorSteps = 255;

void Check(bool condition, const char* reason) {
  if (!condition) throw std::runtime_error(reason);
}

template <typename T>
const T& Entry(const std::vector<T>& list, int index) {
  // The library marks an absent reference with -1, so that fails here too. The sign is tested
  // before the cast, which would turn -1 into a huge number.
  Check(index >= 0 && static_cast<size_t>(index) < list.size(), "it refers to something that it lacks");
  return list[index];
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 defaults) {
  // Numbers that are absent keep their defaults: an empty list gives `defaults` unchanged, and
  // three numbers leave w alone. Numbers after the fourth are ignored.
  for (int i = 0; i < Vec4::length() && i < static_cast<int>(numbers.size()); ++i) {
    defaults[i] = static_cast<float>(numbers[i]);
  }
  return defaults;
}

template <typename T>
void ReadElements(const unsigned char* bytes, size_t stride, int width, bool isNormalised,
                  std::vector<Vec4>& elements) {
  // A normalised byte of 255 becomes 1. A signed -128 comes out slightly below -1, which ReadPart
  // clamps for normals. Floats are never scaled.
  const float scale = isNormalised && std::is_integral_v<T> ? 1 / static_cast<float>(std::numeric_limits<T>::max()) : 1;
  for (Vec4& element : elements) {
    // Components from `width` on keep what the caller filled in.
    for (int i = 0; i < width; ++i) {
      T number;
      // Copied bytewise, since the data need not be aligned for T.
      std::memcpy(&number, bytes + i * sizeof(T), sizeof(T));
      element[i] = static_cast<float>(number) * scale;
      if constexpr (!std::is_integral_v<T>) Check(std::isfinite(number), "a number is not finite");
    }
    bytes += stride;
  }
}

// The library leaves it to its users to stay inside the buffers.
std::vector<Vec4> ReadAccessor(const gltf::Model& file, int index) {
  const gltf::Accessor& accessor = Entry(file.accessors, index);
  const gltf::BufferView& view = Entry(file.bufferViews, accessor.bufferView);
  const std::vector<unsigned char>& buffer = Entry(file.buffers, view.buffer).data;
  const int width = gltf::GetNumComponentsInType(accessor.type);
  const int stride = accessor.ByteStride(view);
  // The helpers give -1 for a type or stride that they cannot make sense of, and the larger
  // matrices have more numbers than a Vec4 holds.
  Check(width > 0 && width <= Vec4::length() && stride > 0 && !accessor.sparse.isSparse, "an accessor is unsupported");

  // The sums are done in double, because a huge count or offset could wrap a size_t round to a
  // small number and pass the check.
  const auto exact = [](size_t count) { return static_cast<double>(count); };
  // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at a
  // stride of 32 end at 2 * 32 + 12 = 76, not 96.
  const double end = exact(accessor.byteOffset) + (exact(accessor.count) - 1) * stride +
                     width * gltf::GetComponentSizeInBytes(accessor.componentType);
  Check(accessor.count > 0 && end <= exact(view.byteLength) &&
            exact(view.byteOffset) + exact(view.byteLength) <= exact(buffer.size()),
        "an accessor lies outside its buffer");

  // Made after the checks, so a false count cannot ask for far more memory than the file
  // justifies. The ones give a colour without alpha an alpha of 1.
  std::vector<Vec4> elements(accessor.count, Vec4(1));
  const auto readAs = [&](auto number) {
    ReadElements<decltype(number)>(&buffer[view.byteOffset + accessor.byteOffset], stride, width, accessor.normalized,
                                   elements);
    return std::move(elements);
  };
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return readAs(int8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return readAs(uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return readAs(int16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return readAs(uint16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return readAs(uint32_t{});
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return readAs(float{});
    default:
      throw std::runtime_error("an accessor has an unknown type");
  }
}

// The shared empty value lets this return a reference for a missing key too, so callers need only
// test the type.
const gltf::Value& Member(const gltf::Value& value, const std::string& key) {
  static const gltf::Value kNothing;
  return value.Has(key) ? value.Get(key) : kNothing;
}

float EmissiveStrength(const gltf::Material& material) {
  const auto extension = material.extensions.find("KHR_materials_emissive_strength");
  if (extension == material.extensions.end()) return 1;
  const gltf::Value& strength = Member(extension->second, "emissiveStrength");
  // A strength of 1 leaves the material's emissive factor as it is.
  return strength.IsNumber() ? static_cast<float>(strength.GetNumberAsDouble()) : 1;
}

// The halo flag wins over the alpha mode. Modes other than "BLEND" count as solid.
Surface::Kind KindOf(const gltf::Material& material) {
  const gltf::Value& isHalo = Member(material.extras, "halo");
  if (isHalo.IsBool() && isHalo.Get<bool>()) return Surface::Kind::Halo;
  return material.alphaMode == "BLEND" ? Surface::Kind::Glass : Surface::Kind::Solid;
}

Surface ReadSurface(const gltf::Material& material) {
  const gltf::PbrMetallicRoughness& finish = material.pbrMetallicRoughness;
  const Vec4 color = ToVector(finish.baseColorFactor, Vec4(1));
  return {.kind = KindOf(material),
          .color = color,
          .opacity = color.a,
          .emission = ToVector(material.emissiveFactor, Vec4(0)) * EmissiveStrength(material),
          .metallic = Clamp01(static_cast<float>(finish.metallicFactor)),
          .roughness = Clamp01(static_cast<float>(finish.roughnessFactor))};
}

// Appends one primitive to the lists that all parts of the mesh share. The entry mesh.parts[slot]
// must exist already.
void ReadPart(const gltf::Model& file, const gltf::Primitive& primitive, uint8_t slot, Mesh& mesh) {
  const auto& attributes = primitive.attributes;
  Check(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.count("POSITION") && attributes.count("NORMAL"),
        "a mesh is not made of triangles with normals");
  const auto positions = ReadAccessor(file, attributes.at("POSITION"));
  const auto normals = ReadAccessor(file, attributes.at("NORMAL"));
  // Without colours every vertex is white.
  const auto colors = attributes.count("COLOR_0") ? ReadAccessor(file, attributes.at("COLOR_0"))
                                                  : std::vector<Vec4>(positions.size(), Vec4(1));
  const auto indices = ReadAccessor(file, primitive.indices);
  Check(normals.size() == positions.size() && colors.size() == positions.size() && indices.size() % 3 == 0,
        "a mesh's lists do not match");

  Mesh::Part& part = mesh.parts[slot];
  part.firstIndex = static_cast<uint32_t>(mesh.indices.size());
  part.indexCount = static_cast<uint32_t>(indices.size());
  for (const Vec4& index : indices) {
    Check(index.x >= 0 && index.x < static_cast<float>(positions.size()), "a triangle has a corner that is missing");
    // The file counts corners from the primitive's own first vertex, but the mesh keeps all
    // vertices in one list. After 100 earlier vertices, index 5 becomes 105. This must run before
    // the loop below adds this part's vertices, or the offset would include them.
    mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()) + static_cast<uint32_t>(index.x));
  }

  // ReadAccessor rejects an empty list, so there is a first position to start the bounds from.
  part.min = part.max = Vec3(positions[0]) * kMirror;
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec3 position = Vec3(positions[i]) * kMirror;
    // The half step added below points away from zero, so that dropping the fraction rounds to the
    // nearest step: 0.8 gives 101.6, then 102.1 and so 102, and -0.8 gives -102. Clamping first
    // keeps the result within 127 steps.
    const Vec3 normal = glm::clamp(Vec3(normals[i]), -1.0f, 1.0f) * kMirror * kNormalSteps;
    mesh.vertices.push_back(
        {position, normal + glm::sign(normal) / 2.0f, slot, glm::clamp(colors[i], 0.0f, 1.0f) * kColorSteps + 0.5f});
    part.min = glm::min(part.min, position);
    part.max = glm::max(part.max, position);
  }
}

Mesh ReadMesh(const gltf::Model& file, const gltf::Mesh& source, const std::vector<Material>& materials) {
  Check(source.primitives.size() <= Mesh::kMaxParts, "a mesh has too many materials");
  Mesh mesh;
  std::vector<std::tuple<Surface::Kind, bool, uint8_t>> order;
  for (const gltf::Primitive& primitive : source.primitives) {
    const Surface& surface = Entry(materials, primitive.material).GetSurface();
    // The slot is the part's index, so it has to be taken before the part is added.
    order.emplace_back(surface.kind, surface.emission != Vec3(0), mesh.parts.size());
    mesh.parts.push_back({.material = static_cast<size_t>(primitive.material)});
  }
  // Sorts by kind, then parts that do not glow before those that do, then file order. Parts that
  // are alike thus lie side by side in the index list, while mesh.parts keeps the file's order: if
  // primitive 0 glows and 1 of the same kind does not, 1 is read first and starts at index 0.
  std::sort(order.begin(), order.end());
  for (const auto& [kind, glows, slot] : order) ReadPart(file, source.primitives[slot], slot, mesh);
  return mesh;
}

ModelData::Node ReadNode(const gltf::Model& file, const gltf::Node& source, std::optional<size_t> parent) {
  Check(source.matrix.empty(), "a node has a matrix instead of a translation, a rotation and a scale");
  // glTF lists x, y, z, w, while the Quat constructor used below takes w first. A node without a
  // rotation gets the identity.
  const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
  ModelData::Node node{.name = source.name,
                       .parent = parent,
                       .position = Vec3(ToVector(source.translation, Vec4(0))) * kMirror,
                       .rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                       .scale = ToVector(source.scale, Vec4(1))};
  // The index is that of the file's mesh list, which ReadGlbMeshes keeps in the same order.
  if (source.mesh >= 0 && !Entry(file.meshes, source.mesh).primitives.empty()) node.mesh = source.mesh;
  return node;
}

// Goes depth first and adds a node before its children, an order on which Model::BuildUnder
// relies.
void ReadNodes(const gltf::Model& file, const std::vector<int>& indices, std::optional<size_t> parent,
               std::vector<ModelData::Node>& nodes) {
  for (const int index : indices) {
    const gltf::Node& source = Entry(file.nodes, index);
    // A tree reaches each node once, so needing more entries than the file has nodes means that
    // one was reached again. This also ends the recursion when nodes form a cycle.
    Check(nodes.size() < file.nodes.size(), "its nodes are no tree");
    nodes.push_back(ReadNode(file, source, parent));
    ReadNodes(file, source.children, nodes.size() - 1, nodes);
  }
}

AnimationClip::Track ReadTrack(const gltf::Model& file, const gltf::AnimationChannel& channel,
                               const gltf::AnimationSampler& sampler) {
  using Channel = AnimationClip::Channel;
  AnimationClip::Track track{.objectName = Entry(file.nodes, channel.target_node).name,
                             .values = ReadAccessor(file, sampler.output)};
  for (const Vec4& time : ReadAccessor(file, sampler.input)) track.times.push_back(time.x);
  // Cubic splines store three values for each key and so fail the comparison of sizes.
  Check(track.times.size() == track.values.size() && std::is_sorted(track.times.begin(), track.times.end()),
        "an animation's keys are not linear and in order");

  if (channel.target_path == "translation") {
    // Position is the track's default channel and needs no setting. The zero clears w, which
    // ReadAccessor had filled with 1.
    for (Vec4& value : track.values) value *= Vec4(kMirror, 0);
  } else if (channel.target_path == "rotation") {
    track.channel = Channel::Rotation;
    for (Vec4& value : track.values) value *= kMirrorRotation;
  } else {
    // Refuses morph target weights, for instance.
    Check(channel.target_path == "scale", "an animation changes more than poses");
    track.channel = Channel::Scale;
  }
  return track;
}

AnimationClip ReadAnimation(const gltf::Model& file, const gltf::Animation& source,
                            const std::vector<ModelData::Node>& nodes) {
  AnimationClip clip{.name = source.name};
  for (const gltf::AnimationChannel& channel : source.channels) {
    clip.tracks.push_back(ReadTrack(file, channel, Entry(source.samplers, channel.sampler)));
    const AnimationClip::Track& track = clip.tracks.back();
    const auto isTarget = [&track](const ModelData::Node& node) { return node.name == track.objectName; };
    // The track's name came from the file's full node list, whereas `nodes` holds just those
    // reached from the chosen scene.
    Check(std::any_of(nodes.begin(), nodes.end(), isTarget), "an animation moves a node that is not in the scene");
    // The clip lasts until the latest key of its tracks: ends at 1.5 and 2 give 2. ReadAccessor
    // rejects empty lists, so back() has a key to return.
    clip.length = std::max(clip.length, track.times.back());
  }
  Check(clip.length > 0, "an animation has no length");
  return clip;
}

gltf::Model Parse(std::string_view file) {
  gltf::Model parsed;
  std::string error;
  std::string warning;
  if (!gltf::TinyGLTF().LoadBinaryFromMemory(&parsed, &error, &warning, reinterpret_cast<const uint8_t*>(file.data()),
                                             static_cast<unsigned>(file.size()))) {
    // Keeps the first line of the library's message, or all of it if it has no line break, so that
    // the error stays on one line.
    throw std::runtime_error("not valid glTF: " + error.substr(0, error.find('\n')));
  }
  return parsed;
}

}  // namespace

ModelData ReadGlb(std::string_view bytes) {
  const gltf::Model file = Parse(bytes);
  ModelData model;
  for (const gltf::Material& material : file.materials) {
    model.materials.emplace_back(ReadSurface(material));
    model.materialNames.push_back(material.name);
  }
  // An unset default scene is -1, which max turns into the first scene. A file without scenes is
  // rejected by Entry.
  ReadNodes(file, Entry(file.scenes, std::max(file.defaultScene, 0)).nodes, {}, model.nodes);
  for (const gltf::Animation& animation : file.animations) {
    model.animations.push_back(ReadAnimation(file, animation, model.nodes));
  }
  for (const gltf::Mesh& mesh : file.meshes) ReadMesh(file, mesh, model.materials);
  return model;
}

// The materials must be those that ReadGlb made from the same bytes, since primitives refer to
// them by index.
std::vector<Mesh> ReadGlbMeshes(std::string_view bytes, const std::vector<Material>& materials) {
  const gltf::Model file = Parse(bytes);
  std::vector<Mesh> meshes;
  for (const gltf::Mesh& mesh : file.meshes) meshes.push_back(ReadMesh(file, mesh, materials));
  return meshes;
}

}  // namespace Halcyra
