// The base of a facility that exists once per run and is reached from anywhere as `T::Current()`.
// Whoever constructs it owns it; asking for it outside its lifetime throws.
#pragma once

#include "engine/core/Errors.h"

namespace Halcyra {

template <typename T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static bool Exists() { return current != nullptr; }

  static T& Current() {
    Require(Exists(), "an engine facility was used outside a run");
    return static_cast<T&>(*current);
  }

 protected:
  Ambient() {
    Require(!Exists(), "only one run can exist at a time");
    current = this;
  }
  ~Ambient() { current = nullptr; }

 private:
  static inline Ambient* current = nullptr;
};

}  // namespace Halcyra
