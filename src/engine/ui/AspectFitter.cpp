/*
 * Centres the object on its parent and sizes it to cover the parent.
 */
#include "engine/ui/AspectFitter.h"

#include "engine/scene/SceneObject.h"

namespace Halcyra {

void AspectFitter::Fit() {
  Require(aspectRatio > 0 && Owner().Parent(), "an aspect fitter needs a ratio and a parent");
  const Vec2 room = Owner().Parent()->Size();
  // A 400 by 100 parent and ratio 2 give max(100, 200), so 400 by 200.
  const float height = glm::max(room.y, room.x / aspectRatio);
  Owner().SetAnchors(Vec2(0.5f), Vec2(0.5f));
  Owner().SetAnchoredPosition(Vec2(0));
  Owner().SetSizeDelta({height * aspectRatio, height});
}

}  // namespace Halcyra
