#pragma once

#include "engine/scene/Transform.h"
#include "game/foundation/HalcyraExtensions.h"

namespace Halcyra::inline Utilities::UIUlti {

using HalcyraExtensions::IsPointerOverUIObject;

// Resizes a rectangle about its pivot, however it is anchored.
inline void SetSize(Transform& rectTransform, Vec2 newSize) {
  rectTransform.SetSizeDelta(rectTransform.SizeDelta() + newSize - rectTransform.Size());
}

}  // namespace Halcyra::inline Utilities::UIUlti
