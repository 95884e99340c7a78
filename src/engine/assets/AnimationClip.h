#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Halcyra {

// Key frames for the local poses of named objects, interpolated linearly.
struct AnimationClip {
  enum class Channel { Position, Rotation, Scale };

  struct Track {
    std::string objectName;
    Channel channel = Channel::Position;
    std::vector<float> times;  // Ascending, and at least one.
    std::vector<Vec4> values;  // One for each time; a rotation is a quaternion as x, y, z, w.
  };

  std::string name;
  float length = 0;
  std::vector<Track> tracks;
};

}  // namespace Halcyra
