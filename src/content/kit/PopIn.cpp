/*
 * Scales its object from three quarters to full size within 0.28 seconds of being enabled, with a
 * slight overshoot on the way.
 */
#include "content/kit/PopIn.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Halcyra::Content {
namespace {

constexpr float kSeconds = 0.28f;
constexpr float kStartScale = 0.75f;

}  // namespace

void PopIn::OnWake() { restScale = Owner().LocalScale(); }

void PopIn::OnEnable() { SetProgress(0); }

void PopIn::OnFrame() {
  if (progress < 1) SetProgress(progress + UnscaledFrameTime() / kSeconds);
}

void PopIn::SetProgress(float value) {
  progress = Clamp01(value);
  // Works from the scale kept at waking and not from the current one, so repeated showings do not
  // add up.
  Owner().SetLocalScale(restScale * glm::mix(kStartScale, 1.0f, Evaluate(Ease::OutBack, progress)));
}

}  // namespace Halcyra::Content
