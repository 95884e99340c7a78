/*
 * Puts the object away in the way that typeDestroy selects: switched off, handed to the pool or
 * destroyed. The timer set at enabling calls this, and disabling cancels it.
 */
#include "game/foundation/utilities/AutoDestructor.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/SimplePool.h"

namespace Halcyra::inline Utilities {

void AutoDestructor::AutoDestroy() {
  switch (typeDestroy) {
    case TypeDestroy::Disable:
      return Owner().SetActive(false);
    case TypeDestroy::PutToPool:
      return SimplePool::Despawn(Owner());
    case TypeDestroy::Destroy:
      return Owner().Destroy();
  }
}

}  // namespace Halcyra::inline Utilities
