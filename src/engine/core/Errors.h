// A broken precondition throws; it is never undefined behaviour. The frame loop catches per callback.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Halcyra {

// Throws std::logic_error.
[[noreturn]] void Fail(std::string_view message);

inline void Require(bool condition, std::string_view message) {
  if (!condition) [[unlikely]] {
    Fail(message);
  }
}

// The name of a type as the code spells it, without this engine's namespace, for error messages.
std::string TypeName(const std::type_info& type);

// The text with every byte that is not part of a printable UTF-8 character written as \xNN. A damaged file can hold
// anything, which a terminal or a log viewer would take for commands or garble.
std::string Printable(std::string_view text);

// Tells the host about the exception being handled, even while the log is off. `where` leads the report, when given.
void ReportCurrentException(std::string_view where = {});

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
