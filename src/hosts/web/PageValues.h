// Objects of the page's scripts, seen from C++.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace Halcyra {

using PageValue = emscripten::val;

// A string as UTF-8, or an array's bytes; nothing for null and undefined.
inline std::optional<std::string> OptionalText(const PageValue& value) {
  if (value.isNull() || value.isUndefined()) return std::nullopt;
  return value.as<std::string>();
}

}  // namespace Halcyra
