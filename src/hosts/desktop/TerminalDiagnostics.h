#pragma once

#include <fmt/format.h>

#include <cstdio>

#include "engine/platform/Diagnostics.h"

namespace Halcyra {

// The game's chatter goes to standard output, and whatever went wrong to standard error.
class TerminalDiagnostics final : public Diagnostics {
 public:
  static void Complain(std::string_view message) { WriteLine(stderr, fmt::format("halcyra: {}", message)); }

  void Log(LogLevel level, std::string_view line) override {
    WriteLine(level == LogLevel::Info ? stdout : stderr, line);
  }
  void ReportError(std::string_view message) override { Complain(fmt::format("internal error: {}", message)); }
  void ReportStorageTrouble(std::string_view message) override { Complain(message); }

 private:
  // Unlike fmt::print, this does not throw when the terminal has gone.
  static void WriteLine(std::FILE* stream, std::string_view line) {
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
};

}  // namespace Halcyra
