#pragma once

#include "engine/core/Color.h"

namespace Halcyra {

// The juice that a vape starts with. It is not in the catalogue.
inline constexpr int kDefaultJuiceId = -1;
inline constexpr Color kDefaultJuiceColor = Rgb(0xFFDF7F);

}  // namespace Halcyra
