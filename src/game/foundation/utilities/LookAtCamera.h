#pragma once

#include "engine/scene/SceneObject.h"

namespace Halcyra::inline Utilities {

// Keeps its object facing the same way as a camera, if it has been given one.
class LookAtCamera final : public Component {
 public:
  Handle<SceneObject> camera;

 protected:
  void OnFrame() override {
    if (camera) Owner().SetRotation(LookRotation(camera->Forward()));
  }
};

}  // namespace Halcyra::inline Utilities
