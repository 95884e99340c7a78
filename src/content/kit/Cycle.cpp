/*
 * Advances the phase of a repeating decoration on each frame and then has the subclass pose its
 * object.
 */
#include "content/kit/Cycle.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Math.h"

namespace Halcyra::Content {

float Cycle::Wave() const { return std::sin(phase * glm::two_pi<float>()); }

void Cycle::OnFrame() {
  // fract also brings a negative step, as from Spin, back into range: 0.1 - 0.3 gives 0.8.
  phase = glm::fract(phase + UnscaledFrameTime() / seconds);
  Pose();
}

}  // namespace Halcyra::Content
