#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/SimplePool.h"

namespace Halcyra::inline Utilities {

// Returns its object to the pool when the emitter on that object has stopped.
class AutoDestructorFX final : public Component {
 protected:
  void OnWake() override {
    Owner().Get<ParticleEmitter>().stopped.Add(this, [this] { SimplePool::Despawn(Owner()); });
  }
};

}  // namespace Halcyra::inline Utilities
