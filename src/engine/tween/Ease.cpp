/*
 * Turns linear progress into an eased fraction by one formula for each ease.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <glm/ext/scalar_constants.hpp>

#include "engine/core/Errors.h"

namespace Halcyra {

float Evaluate(Ease ease, float progress) {
  constexpr float kPi = glm::pi<float>();
  constexpr float kOvershoot = 1.70158f;  // Peaks a tenth beyond the end.
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::OutSine:
      return std::sin(progress * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(progress * kPi)) / 2;
    case Ease::InOutCubic:
      // Two mirrored halves that meet at 0.5: progress 0.25 gives 0.0625, and 0.75 gives 0.9375.
      return progress < rest ? 4 * progress * progress * progress : 1 - 4 * rest * rest * rest;
    case Ease::OutQuint:
      return 1 - rest * rest * rest * rest * rest;
    case Ease::OutBack:
      // At the start `rest` is 1 and the bracket is -1, giving 0; at the end `rest` is 0, giving
      // 1.
      return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
  }
  Fail("an unknown ease");
}

}  // namespace Halcyra
