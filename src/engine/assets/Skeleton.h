// A flat figure: pictures that bones move and bend, in one looping animation. It holds no running state, so any
// number of SkeletonViews can share it. art/companions/README.md describes its file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/LoopingCurve.h"
#include "engine/render/DrawList.h"

namespace Halcyra {

class Skeleton final {
 public:
  struct Bone {
    std::string name;
    size_t parent = 0;  // An earlier bone; the first has none.
    Vec2 pivot{0};
    LoopingCurve x, y, turn;
    LoopingCurve scaleX{1}, scaleY{1};
  };

  // Hands a picture over to another bone, by a share that grows from one point to another.
  struct Bend {
    size_t bone = 0;
    std::vector<float> shares;  // One for each vertex.
  };

  struct Part {
    std::string name;
    std::vector<const Sprite*> pictures;
    LoopingCurve pictureIndex;
    size_t bone = 0;
    std::vector<Bend> bends;
    std::vector<SpriteVertex> vertices;  // At rest.
    std::vector<uint16_t> indices;

    const Sprite* PictureAt(float time) const { return pictures.at(static_cast<size_t>(pictureIndex.Stepped(time))); }
    void Deform(std::span<const Mat4> pose, std::vector<SpriteVertex>& deformed) const;
  };

  // Throws std::runtime_error, naming the file and the field, unless the rig is sound.
  explicit Skeleton(const DataValue& rig);

  float LoopSeconds() const { return loopSeconds; }
  // Back to front.
  const std::vector<Part>& Parts() const { return parts; }
  // For each bone, what takes a point from where it rests to where it is at this time of the loop.
  void Pose(float time, std::vector<Mat4>& pose) const;

 private:
  Bone ReadBone(const DataValue& data) const;
  Part ReadPart(const DataValue& data) const;
  Bend ReadBend(const DataValue& data, const Part& part) const;
  void ReadTrack(const DataValue& data);

  float loopSeconds;
  std::vector<Bone> bones;
  std::vector<Part> parts;
};

}  // namespace Halcyra
