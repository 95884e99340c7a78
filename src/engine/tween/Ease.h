#pragma once

namespace Halcyra {

enum class Ease { Linear, OutQuad, OutSine, InOutSine, InOutCubic, OutQuint, OutBack };

// Maps progress from 0 to 1 onto the eased fraction, which OutBack takes beyond 1 on the way.
float Evaluate(Ease ease, float progress);

}  // namespace Halcyra
