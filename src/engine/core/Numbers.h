// Numbers in text have one form whatever the locale. Blanks around a number are allowed; anything else is not.
#pragma once

#include <optional>
#include <string_view>

namespace Halcyra {

std::optional<int> ParseInt(std::string_view text);
// Finite values only.
std::optional<double> ParseDouble(std::string_view text);

// Stops at the ends of the range instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

}  // namespace Halcyra
