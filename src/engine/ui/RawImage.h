#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Halcyra {

class LiveTexture;

// Stretches a whole texture, such as the camera's, over its rectangle; a plain rectangle if there is none.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<LiveTexture> texture;

  void Draw(DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
