/*
 * Two compile-time constants, declared inline so that all including files share one definition.
 */
#pragma once

namespace Halcyra::inline Utilities::Constants {

inline constexpr int GOLD_WIN = 100;
inline constexpr float REVIVE_CHOOSING_TIME = 10;

}  // namespace Halcyra::inline Utilities::Constants
