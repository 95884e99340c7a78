#pragma once

#include <functional>

namespace Halcyra::Drive {

class Player;
class Words;

using Command = std::function<void(Player&)>;

// Reads one whole line; docs/driver.md lists the commands. Throws BadScript.
Command ParseCommand(Words& words);

}  // namespace Halcyra::Drive
