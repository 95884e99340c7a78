#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "drive/Commands.h"

namespace Halcyra::Drive {

// A whole script, checked before any of it runs. Every failure names its line.
class Script {
 public:
  // "-" is the standard input. Throws BadScript.
  explicit Script(const std::filesystem::path& file) : steps(Load(file, 0)) {}
  explicit Script(std::istream& stream) : steps(Parse({"-", stream, 0})) {}

  // Throws std::runtime_error.
  void Run(Player& player) const { Run(steps, player); }

 private:
  struct Step {
    std::string place;
    Command command;
  };
  using Steps = std::vector<Step>;

  struct Source {
    std::filesystem::path file;
    std::istream& stream;
    int includeDepth;
    int line = 0;
  };

  static Steps Load(const std::filesystem::path& file, int includeDepth);
  static Steps Parse(Source source) { return ParseBlock(source, false); }
  static Steps ParseBlock(Source& source, bool isRepeated);
  static Command ParseLine(Source& source, Words& words);
  static void Run(const Steps& steps, Player& player);

  Steps steps;
};

}  // namespace Halcyra::Drive
