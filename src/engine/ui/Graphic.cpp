/*
 * Tests touches in the object's own space, so rotation and scale count.
 */
#include "engine/ui/Graphic.h"

#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

namespace Halcyra {

bool Graphic::CatchesTouch(Vec2 worldPoint) const {
  if (!takesTouches) return false;
  const glm::mat2 axes(Owner().WorldMatrix());
  // An object scaled to nothing has no inverse.
  if (glm::determinant(axes) == 0) return false;
  return Owner().LocalRect().Contains(glm::inverse(axes) * (worldPoint - Vec2(Owner().Position())));
}

}  // namespace Halcyra
