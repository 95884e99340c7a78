// The engine's log. Lines go to the host until the game switches the log off, apart from failures.
#pragma once

#include <string_view>

namespace Halcyra::Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// Something outside the game failed, such as a fetch. The player's host hears of it even while the log is off.
void Failure(std::string_view line);
void SetEnabled(bool enabled);

}  // namespace Halcyra::Log
