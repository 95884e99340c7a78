/*
 * Hands log lines and errors to the console method of the matching name, and storage trouble to
 * the page's own `devices` object.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/platform/Diagnostics.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// Writes to the browser's console, whose errors are kept for bugs.
class WebDiagnostics final : public Diagnostics {
 public:
  explicit WebDiagnostics(PageValue devices) : devices(std::move(devices)) {}

  // Every level other than Info goes out as a warning.
  void Log(LogLevel level, std::string_view line) override { Write(level == LogLevel::Info ? "log" : "warn", line); }
  void ReportError(std::string_view message) override { Write("error", message); }
  void ReportStorageTrouble(std::string_view message) override {
    devices.call<void>("reportStorageTrouble", std::string(message));
  }

 private:
  static void Write(const char* method, std::string_view line) {
    // Copied into a std::string, a type that emscripten turns into a script's string.
    PageValue::global("console").call<void>(method, std::string(line));
  }

  PageValue devices;
};

}  // namespace Halcyra
