// The engine's log. Lines go to the host until the game switches the log off.
#pragma once

#include <string_view>

namespace Halcyra::Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void SetEnabled(bool enabled);

}  // namespace Halcyra::Log
