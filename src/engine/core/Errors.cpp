#include "engine/core/Errors.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Platform.h"

namespace Halcyra {

void Fail(std::string_view message) { throw std::logic_error(std::string(message)); }

void ReportCurrentException() {
  Diagnostics& diagnostics = Platform::Current().diagnostics;
  try {
    throw;
  } catch (const std::exception& error) {
    diagnostics.ReportError(error.what());
  } catch (...) {
    diagnostics.ReportError("an exception of an unknown type");
  }
}

}  // namespace Halcyra
