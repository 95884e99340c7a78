#pragma once

#include "engine/render/Visual.h"

namespace Halcyra::Content {

// Takes touches over its object's rectangle, widened to the smallest size that a finger can hit. It draws nothing.
class TouchTarget final : public Visual {
 public:
  bool CatchesTouch(Vec2 worldPoint) const override;
};

}  // namespace Halcyra::Content
