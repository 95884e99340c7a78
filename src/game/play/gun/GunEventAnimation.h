#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Halcyra {

class Gun;

// Receives the events of the gun's animator. "Reload" and "EventEndReload" each refill the magazine, so an animation
// must raise only one of them. The other events that an animation may carry mean nothing to the game.
class GunEventAnimation final : public Component {
 public:
  Handle<Gun> owner;

  // An unknown event throws.
  void Receive(std::string_view event);

 protected:
  void OnWake() override;
};

}  // namespace Halcyra
