#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra::inline Utilities {

// Gives its object a stored pose whenever it is enabled.
class PresetPositioner final : public Component {
 public:
  Vec3 presetPosition{0};
  Quat presetRotation = kNoRotation;
  // Always local.
  Vec3 presetScale{1};
  bool canSet = false;
  bool isLocally = true;

  // Stores the present pose.
  void SetPosition();

 protected:
  void OnEnable() override;
};

}  // namespace Halcyra::inline Utilities
