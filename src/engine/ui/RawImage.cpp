/*
 * Draws the texture with the graphic's colour over the whole rectangle, or a quad without a sprite
 * when no texture is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

void RawImage::Draw(DrawList& list, const PaintState& state) const {
  if (texture) {
    list.AddTexture(texture, color, state, Owner().WorldMatrix(), Owner().LocalRect());
  } else {
    list.AddQuad(BrushFor(nullptr), state, Owner().WorldMatrix(), Owner().LocalRect());
  }
}

}  // namespace Halcyra
