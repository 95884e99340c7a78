#pragma once

#include "engine/ui/Graphic.h"

namespace Halcyra {

struct Sprite;

// Draws a sprite, nine-sliced if it has borders, or a plain rectangle if there is none.
class Image final : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromBottom, FromTop };

  const Sprite* sprite = nullptr;
  // Shows the largest undistorted picture that fits the rectangle.
  bool keepsAspect = false;
  // Shows only `fillAmount` (0 to 1) of the picture.
  Fill fill = Fill::None;
  float fillAmount = 1;

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list, const PaintState& state) const override;
  bool CoversView(const DrawList& list, const PaintState& state) const override;
};

}  // namespace Halcyra
