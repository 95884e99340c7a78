#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halcyra::Content {

// Springs its object up to size each time it is shown. It runs on unscaled time, since a popup may stop the game,
// and starts most of the way there, so that its buttons can be hit from the first frame.
class PopIn final : public Component {
 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void SetProgress(float value);

  Vec3 restScale{1};
  float progress = 0;
};

}  // namespace Halcyra::Content
