/*
 * Hands log lines and exceptions to the crash reports of the current Services, which are looked up
 * on each call.
 */
#include "game/foundation/Logger.h"

#include "services/CrashReports.h"
#include "services/Services.h"

namespace Halcyra::Logger {

void Log(std::string_view message) { Services::Current().crashReports.Log(message); }

void LogError(const std::exception& exception) { Services::Current().crashReports.LogException(exception); }

}  // namespace Halcyra::Logger
