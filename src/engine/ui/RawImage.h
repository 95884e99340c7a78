#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Halcyra {

class Texture;

// Stretches a whole texture, such as the camera's, over its rectangle; a plain rectangle if there is none.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  void Draw(DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
