// The debug log, which a shipped game leaves silent.
#pragma once

namespace Halcyra::DebugCustom {

void Log(const auto&... /*content*/) {}
void LogError(const auto&... /*content*/) {}
void LogColor(const auto&... /*content*/) {}

}  // namespace Halcyra::DebugCustom
