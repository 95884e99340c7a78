/*
 * Builds a jointed flat figure from a data file and works out where its vertices lie at a given
 * time. The constructor reads bones, then parts, then tracks, since each stage looks up names that
 * earlier ones stored. To draw, Pose turns the bones' curves into one matrix per bone, and Deform
 * uses those matrices, indexed like the bones, to move a part's resting vertices. Both write into
 * the caller's vectors and leave the figure unchanged.
 */
#include "engine/assets/Skeleton.h"

#include <algorithm>

#include "engine/assets/DataFile.h"
#include "engine/render/Sprite.h"

namespace Halcyra {
namespace {

constexpr float kShortestLoop = 0.1f;
constexpr float kLongestLoop = 600;
constexpr float kLargestKeyValue = 1e4f;
// Fine enough for a bent outline to stay a curve.
constexpr float kCellSize = 32;
// Keeps the indices within uint16_t: 64 by 64 cells have 65 * 65 = 4225 vertices.
constexpr float kMostCellsAcross = 64;

template <typename Named>
size_t Find(const std::vector<Named>& list, const std::string& name) {
  return std::find_if(list.begin(), list.end(), [&](const Named& each) { return each.name == name; }) - list.begin();
}

template <typename Named>
size_t IndexOf(const std::vector<Named>& list, const DataValue& name) {
  const size_t index = Find(list, name.String());
  if (index == list.size()) name.Reject("'" + name.String() + "' has not been defined");
  return index;
}

template <typename Named>
std::string NewName(const std::vector<Named>& list, const DataValue& name) {
  if (Find(list, name.String()) < list.size()) name.Reject("'" + name.String() + "' is already taken");
  return name.String();
}

void CutIntoCells(Skeleton::Part& part, Vec2 bottomLeft, Vec2 size, glm::ivec2 cells) {
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const auto here = static_cast<int>(part.vertices.size());
      const Vec2 uv = Vec2(column, row) / Vec2(cells);
      part.vertices.push_back({bottomLeft + uv * size, uv});
      if (row == 0 || column == 0) continue;
      // A row holds cells.x + 1 vertices, so this is the vertex one row back. With 4 cells across,
      // vertex 6 closes the first cell: `below` is 1, and the triangles are 0, 1, 6 and 0, 6, 5.
      const int below = here - cells.x - 1;
      for (const int corner : {below - 1, below, here, below - 1, here, here - 1}) {
        part.indices.push_back(static_cast<uint16_t>(corner));
      }
    }
  }
}

Mat4 Movement(const Skeleton::Bone& bone, float time) {
  const Vec2 place = bone.pivot + Vec2(bone.x.Eased(time), bone.y.Eased(time));
  const Vec3 scale{bone.scaleX.Eased(time), bone.scaleY.Eased(time), 1};
  Mat4 movement = ComposeMatrix(Vec3(place, 0), FromEuler({0, 0, bone.turn.Eased(time)}), scale);
  // Takes the pivot to the origin first, so that scaling and turning happen around it. With the
  // pivot at x = 10 and scaleX 2, a point at 12 lands on 10 + 2 * 2 = 14.
  movement[3] = movement * Vec4(-bone.pivot, 0, 1);
  return movement;
}

}  // namespace

void Skeleton::Part::Deform(std::span<const Mat4> pose, std::vector<SpriteVertex>& deformed) const {
  deformed = vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec4 rest(vertices[i].position, 0, 1);
    Vec4 moved = pose[bone] * rest;
    // Each bend takes its share out of the blend so far. Shares of 0.5 and then 0.25 leave 0.375
    // to the part's own bone, 0.375 to the first bend and 0.25 to the second.
    for (const Bend& bend : bends) moved = glm::mix(moved, pose[bend.bone] * rest, bend.shares[i]);
    deformed[i].position = moved;
  }
}

Skeleton::Skeleton(const DataValue& rig) : loopSeconds(rig["seconds"].Float(kShortestLoop, kLongestLoop)) {
  for (const DataValue& bone : rig["bones"].Items(1)) bones.push_back(ReadBone(bone));
  for (const DataValue& part : rig["parts"].Items(1)) parts.push_back(ReadPart(part));
  for (const DataValue& track : rig["tracks"].Items()) ReadTrack(track);
}

void Skeleton::Pose(float time, std::vector<Mat4>& pose) const {
  pose.clear();
  // The parent's matrix is already in the list, because ReadBone accepts only earlier bones as
  // parents. The first bone has none and starts from the identity.
  for (const Bone& bone : bones) pose.push_back((pose.empty() ? Mat4(1) : pose[bone.parent]) * Movement(bone, time));
}

Skeleton::Bone Skeleton::ReadBone(const DataValue& data) const {
  Bone bone;
  bone.name = NewName(bones, data["name"]);
  if (!bones.empty()) bone.parent = IndexOf(bones, data["parent"]);
  bone.pivot = data["at"].Point();
  return bone;
}

Skeleton::Part Skeleton::ReadPart(const DataValue& data) const {
  Part part;
  part.name = NewName(parts, data["name"]);
  part.bone = IndexOf(bones, data["bone"]);
  for (const DataValue& picture : data["pictures"].Items(1)) {
    part.pictures.push_back(picture.LoadSprite());
    if (part.pictures.back()->size != part.pictures.front()->size) picture.Reject("must have the first picture's size");
  }

  const std::vector<DataValue> bends = data["bends"].Items();
  const Vec2 size = part.pictures.front()->size;
  // Without bends a part moves rigidly, so one cell is enough. With them, a 100 by 40 picture gets
  // 4 by 2 cells.
  const Vec2 cells = bends.empty() ? Vec2(1) : glm::min(glm::ceil(size / kCellSize), kMostCellsAcross);
  CutIntoCells(part, data["at"].Point(), size, cells);
  for (const DataValue& bend : bends) part.bends.push_back(ReadBend(bend, part));
  return part;
}

// A bend acts only within the one before it, so a raised hand does not drag along the shoulder beside it.
Skeleton::Bend Skeleton::ReadBend(const DataValue& data, const Part& part) const {
  const Vec2 from = data["from"].Point();
  const Vec2 way = data["to"].Point() - from;
  const float squaredLength = glm::dot(way, way);
  if (squaredLength == 0) data["to"].Reject("must differ from 'from'");

  Bend bend{IndexOf(bones, data["bone"]), {}};
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    // Comparing the dot product with the squared length saves a square root. From x = 0 to x = 10,
    // a vertex at 5 gives 50 of 100, a share of 0.5.
    const float share = glm::smoothstep(0.0f, squaredLength, glm::dot(part.vertices[i].position - from, way));
    bend.shares.push_back(part.bends.empty() ? share : share * part.bends.back().shares[i]);
  }
  return bend;
}

void Skeleton::ReadTrack(const DataValue& data) {
  if (data.Has("part")) {
    Part& part = parts[IndexOf(parts, data["part"])];
    // PictureAt uses the value as an index, so three pictures take keys from 0 to 2.
    part.pictureIndex = LoopingCurve(data["keys"], loopSeconds, 0, static_cast<float>(part.pictures.size() - 1));
    return;
  }
  const auto channel = data["channel"].OneOf<LoopingCurve Bone::*>(
      {{"x", &Bone::x}, {"y", &Bone::y}, {"turn", &Bone::turn}, {"scaleX", &Bone::scaleX}, {"scaleY", &Bone::scaleY}});
  Bone& bone = bones[IndexOf(bones, data["bone"])];
  bone.*channel = LoopingCurve(data["keys"], loopSeconds, -kLargestKeyValue, kLargestKeyValue);
}

}  // namespace Halcyra
