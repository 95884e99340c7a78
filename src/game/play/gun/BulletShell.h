#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class RigidBody;

// A spent cartridge case. It tumbles from the moment the pool hands it out, and returns there by itself
// `timeDespawn` seconds later, or as soon as the play that threw it ends.
class BulletShell final : public Component {
 public:
  Handle<RigidBody> BullRigid;
  float timeDespawn = 3;

  // Starts a wait, at the end of which the shell returns to the pool.
  void Despawn() { StartRoutine(WaitAndReturn()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitAndReturn();
  void ReturnToPool();
  void EndFlight();
  bool HasOutlivedPlay() const;

  bool isInFlight = false;
  TimerId returnCall = TimerId::None;
};

}  // namespace Halcyra
