#pragma once

#include <string_view>

namespace Halcyra::Drive {

class Words;

// Calls the entry operation of a screen that no flow of the game opens. Throws before the main scene is there.
using Entrance = void (*)();

// Reads what follows `open`.
Entrance ParseEntrance(Words& words);
// The same for one word, as in "win".
Entrance EntranceNamed(std::string_view name);

}  // namespace Halcyra::Drive
