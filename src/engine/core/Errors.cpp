#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Platform.h"

namespace Halcyra {

void Fail(std::string_view message) { throw std::logic_error(std::string(message)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view noise : {"Halcyra::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) name.erase(at, noise.size());
  }
  return name;
}

void ReportCurrentException(std::string_view where) {
  std::string report(where);
  if (!report.empty()) report += ": ";
  try {
    throw;
  } catch (const std::exception& error) {
    report += error.what();
  } catch (...) {
    report += "an exception of an unknown type";
  }
  Platform::Current().diagnostics.ReportError(report);
}

}  // namespace Halcyra
