// The game's named analytics hooks. They mark the moments worth counting, and send nothing.
// Kept empty on purpose.
#pragma once

#include <string_view>

namespace Halcyra::Analytics {

inline void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
inline void LogEventByName(std::string_view /*name*/) {}
inline void LogEventWatchVideo(std::string_view /*placement*/) {}

}  // namespace Halcyra::Analytics
