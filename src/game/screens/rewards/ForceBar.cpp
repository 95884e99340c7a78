/*
 * Tweens the handle to and fro across the bar and turns its position into a multiplier when asked.
 */
#include "game/screens/rewards/ForceBar.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Halcyra::UI {
namespace {

constexpr float kSweepSeconds = 0.9f;

}  // namespace

int ForceBar::GetValue() const {
  const auto count = static_cast<float>(values.size());
  // With five values on a bar 500 long, x = 250 gives 2.5 and so index 2; x = 500 gives 5, which
  // the clamp brings down to 4.
  const float segment = handle->AnchoredPosition().x / (Length() / count);
  return values.at(static_cast<size_t>(std::clamp(segment, 0.0f, count - 1)));
}

void ForceBar::StopRunning() {
  if (handleAnimation) handleAnimation->Pause();
}

void ForceBar::OnEnable() { Run(); }

void ForceBar::Run() {
  if (handleAnimation) handleAnimation->Kill();
  handle->SetAnchoredX(0);
  handleAnimation = Tweens::AnchoredX(*handle, Length(), kSweepSeconds);
  handleAnimation->SetEase(Ease::InOutSine).SetLoop(Loop::BackAndForth);
}

void ForceBar::OnDisable() {
  if (handleAnimation) handleAnimation->Kill();
}

}  // namespace Halcyra::UI
