/*
 * Writes log messages and caught exceptions to one journal, told apart by the event names "log"
 * and "non_fatal".
 */
#include "services/local/LocalCrashReports.h"

#include <nlohmann/json.hpp>

namespace Halcyra {

void LocalCrashReports::Log(std::string_view message) { journal.Append("log", {{"message", message}}); }

void LocalCrashReports::LogException(const std::exception& exception) {
  journal.Append("non_fatal", {{"message", exception.what()}});
}

}  // namespace Halcyra
