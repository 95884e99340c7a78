#pragma once

#include <string_view>

namespace Halcyra {

enum class LogLevel { Info, Warning, Error };

class Diagnostics {
 public:
  virtual ~Diagnostics() = default;

  // Safe from any thread.
  virtual void Log(LogLevel level, std::string_view line) = 0;
  // A callback threw, which is a bug. The run goes on.
  virtual void ReportError(std::string_view message) = 0;
  // Saved data could not be read or written, which is the device's doing. The run goes on.
  virtual void ReportStorageTrouble(std::string_view message) = 0;
};

}  // namespace Halcyra
