#pragma once

#include "game/core/TypeEquipment.h"

namespace Halcyra {
class SceneObject;
class UIGameplay;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

// The item is GUN or SPECIAL_GUN.
UIGameplay& BuildGunScreen(SceneObject& canvas, const DataTextureSkin& catalogue, TypeEquipment item);

}  // namespace Halcyra::Content
