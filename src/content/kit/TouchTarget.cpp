/*
 * Tests a touch against the object's rectangle after widening it to a minimum size.
 */
#include "content/kit/TouchTarget.h"

#include "content/kit/Theme.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Content {

bool TouchTarget::CatchesTouch(Vec2 worldPoint) const {
  const Rect drawn = Owner().LocalRect();
  // Each axis is widened on its own, about the centre: 200 by 60 is tested as 200 by 130.
  const Vec2 reach = glm::max(drawn.Size(), Vec2(Theme::kMinTouchSize)) * 0.5f;
  const Rect target{drawn.Centre() - reach, drawn.Centre() + reach};
  return target.Contains(Owner().ToLocal({worldPoint, Owner().Position().z}));
}

}  // namespace Halcyra::Content
