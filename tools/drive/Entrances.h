#pragma once

namespace Halcyra::Drive {

class Words;

// Calls the entry operation of a screen that no flow of the game opens. Throws before the main scene is there.
using Entrance = void (*)();

// Reads what follows `open`.
Entrance ParseEntrance(Words& words);

}  // namespace Halcyra::Drive
