/*
 * Declares the main scene's definition, which pairs its preloading steps with its builder.
 */
#pragma once

#include "engine/scene/Scenes.h"

namespace Halcyra::Content {

SceneDefinition MainScene();

}  // namespace Halcyra::Content
