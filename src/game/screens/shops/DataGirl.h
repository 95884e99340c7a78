// The companions' catalogue.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Halcyra {

class Skeleton;
struct Sprite;

struct Girl {
  std::shared_ptr<const Skeleton> dataSkeleton;
  const Sprite* icon = nullptr;
  // The size and the local position of both views that show her.
  float scale = 1;
  Vec2 offset{0};
};

struct DataGirl {
  std::vector<Girl> girlData;
};

}  // namespace Halcyra
