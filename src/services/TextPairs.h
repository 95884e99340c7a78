#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Halcyra {

// Names and their values, in the order in which they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace Halcyra
