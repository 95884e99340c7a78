/*
 * Adds a shining light to the draw list as a lamp: a directional one by the direction back towards
 * it, with range 0, a point one by its position.
 */
#include "engine/render/Light.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {

void Light::Draw(DrawList& list, const PaintState& /*state*/) const {
  if (intensity <= 0) return;
  const Vec3 light = ToLinear(color) * intensity;
  if (kind == Kind::Directional) {
    list.AddLamp({-Owner().Forward(), light, 0});
  } else if (range > 0) {
    list.AddLamp({Owner().Position(), light, range});
  }
}

}  // namespace Halcyra
