#pragma once

#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Scales its object, about its pivot, to the largest size that its parent's rectangle has room for.
class ScaleToFit final : public Component {
 protected:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  void Fit() {
    const Vec2 scales = Owner().Parent()->Size() / Owner().Size();
    Owner().SetLocalScale(glm::min(scales.x, scales.y));
  }
};

}  // namespace Halcyra::Content
