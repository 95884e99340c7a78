/*
 * Copies an object's pose into the preset fields and puts it back on each enable for which canSet
 * is true.
 */
#include "game/foundation/utilities/PresetPositioner.h"

#include "engine/scene/SceneObject.h"

namespace Halcyra::inline Utilities {

// isLocally must be the same here as in OnEnable, or a local pose would be applied as a world one.
void PresetPositioner::SetPosition() {
  presetPosition = isLocally ? Owner().LocalPosition() : Owner().Position();
  presetRotation = isLocally ? Owner().LocalRotation() : Owner().Rotation();
  presetScale = Owner().LocalScale();
}

void PresetPositioner::OnEnable() {
  if (!canSet) return;
  if (isLocally) {
    Owner().SetLocalPosition(presetPosition);
    Owner().SetLocalRotation(presetRotation);
  } else {
    Owner().SetPosition(presetPosition);
    Owner().SetRotation(presetRotation);
  }
  Owner().SetLocalScale(presetScale);
}

}  // namespace Halcyra::inline Utilities
