#pragma once

#include <exception>
#include <string_view>

namespace Halcyra {

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void Log(std::string_view message) = 0;
  // Reports it as a non-fatal error.
  virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace Halcyra
