#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Halcyra {

// Besides input, these are all that make one run differ from another.
class Clocks {
 public:
  virtual ~Clocks() = default;

  virtual DateTime Now() = 0;
  // A fresh value on each call.
  virtual uint64_t RandomSeed() = 0;
};

}  // namespace Halcyra
