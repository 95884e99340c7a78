#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Halcyra::Content {

// Builds a copy in a scene that is being built, where no hook runs yet, and drops it. A bad asset that only the
// template uses then stops the loading, instead of a callback in the middle of play.
inline void Rehearse(const ObjectTemplate& recipe, SceneObject& scene) { recipe.Instantiate(&scene).DestroyNow(); }

}  // namespace Halcyra::Content
