// Statics that end with the run, so that one process can launch the game many times:
//
//   struct Pools { ... };
//   RunLocal<Pools>().Clear();   // default-constructed on first use, one per type
//
// A static Handle needs none of this: it reads as empty once its run is over.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ambient.h"

namespace Halcyra {

class RunLocals final : public Ambient<RunLocals> {
 public:
  template <typename T>
  T& Get() {
    static const size_t slot = slotCount++;
    if (slot >= values.size()) values.resize(slot + 1);
    if (!values[slot]) {
      auto value = std::make_shared<T>();  // May itself ask for another run-local and move the slots.
      values[slot] = std::move(value);
    }
    return *static_cast<T*>(values[slot].get());
  }

 private:
  static inline size_t slotCount = 0;
  std::vector<std::shared_ptr<void>> values;
};

template <typename T>
T& RunLocal() {
  return RunLocals::Current().Get<T>();
}

}  // namespace Halcyra
