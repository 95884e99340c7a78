/*
 * Declares the crash reports that go to a local journal, and need no context to do so.
 */
#pragma once

#include "services/CrashReports.h"
#include "services/local/Journal.h"

namespace Halcyra {

class LocalCrashReports final : public CrashReports {
 public:
  void Log(std::string_view message) override;
  void LogException(const std::exception& exception) override;

 private:
  Journal journal{"crashes.jsonl"};
};

}  // namespace Halcyra
