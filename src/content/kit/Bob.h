#pragma once

#include "content/kit/Cycle.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

// Floats its object up and down around the place where it woke.
class Bob final : public Cycle {
 public:
  explicit Bob(float height = 14, float seconds = 2.4f, float startPhase = 0)
      : Cycle(seconds, startPhase), height(height) {}

 protected:
  void OnWake() override { restY = Owner().AnchoredPosition().y; }
  void Pose() override { Owner().SetAnchoredY(restY + height * Wave()); }

 private:
  float height;
  float restY = 0;
};

}  // namespace Halcyra::Content
