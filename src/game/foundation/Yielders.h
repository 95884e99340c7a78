// Waits that routines share: `co_await Yielders::Get(0.25f)`.
#pragma once

#include "engine/scene/Routine.h"

namespace Halcyra::Yielders {

// The one wait for those seconds, rounded to two decimals with halves going to the even neighbour.
// The rounding is kept on purpose.
const WaitSeconds& Get(float seconds);

const WaitEndOfFrame& EndOfFrame();

}  // namespace Halcyra::Yielders
