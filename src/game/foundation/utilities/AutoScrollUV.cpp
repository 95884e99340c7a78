/*
 * Moves a texture offset a little each frame, counting on from the offset that the material had at
 * the start.
 */
#include "game/foundation/utilities/AutoScrollUV.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::inline Utilities {

void AutoScrollUV::OnStart() {
  renderer = Owner().Get<MeshRenderer>();
  offset = renderer->OwnMaterial(targetMaterialSlot).GetTextureOffset(propertyName);
}

void AutoScrollUV::OnFrame() {
  // Scaling by the frame time makes the speed independent of the frame rate: 0.5 a second moves
  // the texture by 1 in two seconds.
  offset += scrollSpeed * FrameTime();
  renderer->OwnMaterial(targetMaterialSlot).SetTextureOffset(propertyName, offset);
}

}  // namespace Halcyra::inline Utilities
