#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Halcyra::UI {

// A row of multipliers with a handle that sweeps to and fro beneath them, afresh each time the bar is shown.
class ForceBar final : public Component {
 public:
  // Its anchored x runs from 0 to the bar's length.
  Handle<SceneObject> handle;
  float MaxPosition = 1;
  float MinPosition = 0;
  // One for each equal segment, from the left.
  std::vector<int> values{2, 4, 6, 4, 2};

  // A handle outside the bar takes the nearest segment.
  int GetValue() const;
  void StopRunning();
  // Sweeps again from the left.
  void Run();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Length() const { return MaxPosition - MinPosition; }

  Handle<Tween> handleAnimation;
};

}  // namespace Halcyra::UI
