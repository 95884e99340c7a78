// What the benchmark looks at, as scripts for the scripted player. Each begins in the lobby.
#pragma once

#include <string>
#include <vector>

namespace Halcyra::Bench {

struct Situation {
  std::string name;
  std::string approach;
  std::string action = "wait 2";
};

// The heaviest things that a player does.
std::vector<Situation> BusySituations();
// Every screen, left alone.
std::vector<Situation> IdleSituations();

}  // namespace Halcyra::Bench
