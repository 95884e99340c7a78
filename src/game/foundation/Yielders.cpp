/*
 * Hands out waits from one shared cache, so that times equal after rounding get the same object.
 */
#include "game/foundation/Yielders.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/RunLocal.h"

namespace Halcyra::Yielders {
namespace {

constexpr size_t kInitialCapacity = 32;
constexpr double kStepsPerSecond = 100;

struct Cache {
  std::unordered_map<float, WaitSeconds> timeInterval{kInitialCapacity};
  WaitEndOfFrame endOfFrame;
};

}  // namespace

const WaitSeconds& Get(float seconds) {
  // Rounding comes before the lookup, so 0.256 becomes 25.6, then 26, and shares the entry of
  // 0.26.
  const auto rounded = static_cast<float>(std::nearbyint(seconds * kStepsPerSecond) / kStepsPerSecond);
  // An existing entry is kept as it is. References into an unordered_map survive a rehash, so
  // waits handed out earlier stay valid as the cache grows.
  return RunLocal<Cache>().timeInterval.try_emplace(rounded, WaitSeconds{rounded}).first->second;
}

const WaitEndOfFrame& EndOfFrame() { return RunLocal<Cache>().endOfFrame; }

}  // namespace Halcyra::Yielders
