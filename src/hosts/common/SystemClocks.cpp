/*
 * Gives the game local wall-clock seconds and a random seed.
 */
#include "hosts/common/SystemClocks.h"

#include <chrono>
#include <ctime>
#include <random>

namespace Halcyra {

double SystemClocks::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t moment = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset is in seconds east of UTC: at UTC+2 it adds 7200.
  return std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
}

uint64_t SystemClocks::RandomSeed() {
  std::random_device entropy;
  // The distribution combines as many draws as it takes to fill all 64 bits.
  return std::uniform_int_distribution<uint64_t>()(entropy);
}

}  // namespace Halcyra
