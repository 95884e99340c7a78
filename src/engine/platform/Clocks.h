#pragma once

#include <cstdint>

namespace Halcyra {

// Besides input, these are all that make one run differ from another.
class Clocks {
 public:
  virtual ~Clocks() = default;

  // Seconds since 1970-01-01 00:00:00, local time, as a DateTime holds them.
  virtual double Now() = 0;
  // A fresh value on each call.
  virtual uint64_t RandomSeed() = 0;
};

}  // namespace Halcyra
