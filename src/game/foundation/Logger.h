// The way to the crash-reporting service, which takes log lines and exceptions and nothing else.
#pragma once

#include <exception>
#include <string_view>

namespace Halcyra::Logger {

void Log(std::string_view message);
// Reports it as a non-fatal error.
void LogError(const std::exception& exception);

inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

}  // namespace Halcyra::Logger
