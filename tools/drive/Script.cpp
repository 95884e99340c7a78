/*
 * Turns a script into a list of commands and runs them in order. Load reads the file and
 * everything it includes before it returns, so a bad line fails before Run plays any of those
 * steps. Nested repeat blocks share one Source, and with it the stream and the line count.
 */
#include "drive/Script.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "drive/Words.h"

namespace Halcyra::Drive {
namespace {

constexpr int kDeepestInclude = 8;

}  // namespace

Script::Steps Script::Load(const std::filesystem::path& file, int includeDepth) {
  if (includeDepth > kDeepestInclude) throw BadScript("the includes go round in a circle");
  std::ifstream opened;
  // For "-" the stream stays unopened, which still tests as good below.
  if (file != "-") opened.open(file);
  if (!opened || std::filesystem::is_directory(file)) throw BadScript("cannot read " + file.string());
  return Parse({file, file == "-" ? std::cin : opened, includeDepth});
}

Script::Steps Script::ParseBlock(Source& source, bool isRepeated) {
  Steps block;
  for (std::string line; std::getline(source.stream, line);) {
    const std::string place = fmt::format("{}: line {}", source.file.filename().string(), ++source.line);
    Words words(line);
    if (words.IsEmpty()) continue;
    try {
      if (isRepeated && words.Accept("end")) {
        words.ExpectEnd();
        return block;
      }
      block.push_back({place, ParseLine(source, words)});
    } catch (const BadScript& error) {
      throw BadScript(place + ": " + error.what());
    }
  }
  // The enclosing block catches this and puts the place of the repeat line before it.
  if (isRepeated) throw BadScript("this repeat has no end");
  return block;
}

Command Script::ParseLine(Source& source, Words& words) {
  if (words.Accept("include")) {
    // Relative to the including file's folder, and read just once, even inside a repeat.
    const Steps included = Load(source.file.parent_path() / words.Rest(), source.includeDepth + 1);
    return [included](Player& player) { Run(included, player); };
  }
  if (words.Accept("repeat")) {
    const int times = words.Count("a count");
    words.ExpectEnd();
    return [times, body = ParseBlock(source, true)](Player& player) {
      for (int round = 0; round < times; ++round) Run(body, player);
    };
  }
  return ParseCommand(words);
}

void Script::Run(const Steps& steps, Player& player) {
  for (const Step& step : steps) {
    try {
      step.command(player);
    } catch (const std::exception& error) {
      throw std::runtime_error(step.place + ": " + error.what());
    }
  }
}

}  // namespace Halcyra::Drive
