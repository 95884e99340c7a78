/*
 * Passes lines to the platform's diagnostics, with Info, Warning and Error going through one
 * atomic switch that all threads share.
 */
#include "engine/core/Log.h"

#include <atomic>

#include "engine/platform/Diagnostics.h"
#include "engine/platform/Platform.h"

namespace Halcyra::Log {
namespace {

// Workers log too. Each run begins by switching it on.
std::atomic<bool> isEnabled = true;

void Write(LogLevel level, std::string_view line) {
  if (isEnabled) Platform::Current().diagnostics.Log(level, line);
}

}  // namespace

void Info(std::string_view line) { Write(LogLevel::Info, line); }

void Warning(std::string_view line) { Write(LogLevel::Warning, line); }

void Error(std::string_view line) { Write(LogLevel::Error, line); }

// Goes around Write, and so around the switch, and arrives as a warning.
void Failure(std::string_view line) { Platform::Current().diagnostics.Log(LogLevel::Warning, line); }

void SetEnabled(bool enabled) { isEnabled = enabled; }

}  // namespace Halcyra::Log
