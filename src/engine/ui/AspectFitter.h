#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

// Keeps its object the smallest centred rectangle of that aspect that covers its parent.
class AspectFitter final : public Component {
 public:
  float aspectRatio = 1;  // Width over height.

 protected:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Halcyra
