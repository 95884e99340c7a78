#pragma once

#include "engine/scene/SceneObject.h"

namespace Halcyra::inline Utilities {

// Turns its object steadily in world space, on from the angles that it had when it was enabled.
class Spinner final : public Component {
 public:
  // Degrees a second about each axis.
  Vec3 rotationSpeed{0, 120, 0};

 protected:
  void OnEnable() override { lastEulerAngles = ToEuler(Owner().Rotation()); }

  void OnFrame() override {
    lastEulerAngles += rotationSpeed * FrameTime();
    Owner().SetRotation(FromEuler(lastEulerAngles));
  }

 private:
  Vec3 lastEulerAngles{0};
};

}  // namespace Halcyra::inline Utilities
