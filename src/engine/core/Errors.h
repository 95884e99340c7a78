// A broken precondition throws; it is never undefined behaviour. The frame loop catches per callback.
#pragma once

#include <string_view>

namespace Halcyra {

// Throws std::logic_error.
[[noreturn]] void Fail(std::string_view message);

inline void Require(bool condition, std::string_view message) {
  if (!condition) [[unlikely]] {
    Fail(message);
  }
}

// Tells the host about the exception being handled, even while the log is off.
void ReportCurrentException();

// Runs one callback so that its failure costs that callback only.
template <typename Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace Halcyra
