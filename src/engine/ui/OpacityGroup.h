#pragma once

#include "engine/render/Visual.h"

namespace Halcyra {

// One alpha for an object and everything below it. It does not change what takes touches.
class OpacityGroup final : public Visual {
 public:
  float alpha = 1;

  void Modify(PaintState& state) const override { state.opacity *= Clamp01(alpha); }
};

}  // namespace Halcyra
