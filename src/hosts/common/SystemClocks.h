#pragma once

#include "engine/platform/Clocks.h"

namespace Halcyra {

// The device's own wall clock and entropy.
class SystemClocks final : public Clocks {
 public:
  double Now() override;
  uint64_t RandomSeed() override;
};

}  // namespace Halcyra
