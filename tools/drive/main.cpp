// halcyra-drive: plays the real game from a script. docs/driver.md is its manual.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "drive/Player.h"
#include "drive/Script.h"
#include "drive/Words.h"

namespace {

constexpr int kBadUsage = 2;

int Complain(const std::exception& error, int status) {
  // Flushed first so that what the run has already printed comes out ahead of the complaint.
  std::cout.flush();
  std::cerr << "halcyra-drive: " << error.what() << '\n';
  return status;
}

}  // namespace

// As the try block is the whole function body, the player and script are already destroyed when a
// handler runs. BadScript must be caught before std::exception, its base, or a bad script would
// return EXIT_FAILURE instead of 2.
int main(int argc, char** argv) try {
  namespace Drive = Halcyra::Drive;
  constexpr int kLargestSide = 8192;

  Drive::PlayerOptions options{.output = &std::cout};
  // Starts from the default size, so leaving out --size keeps it; 640x480 gives {640, 480}.
  std::pair<int, int> size{options.size.x, options.size.y};
  std::string file;
  CLI::App cli("Plays Halcyra from a script, and prints what the phone would do.", "halcyra-drive");
  cli.add_option("--data", options.dataFolder, "The data folder; by default the run has an empty one of its own")
      ->type_name("DIR");
  cli.add_option("--seed", options.seed, "The seed of all randomness")->type_name("N")->check(CLI::NonNegativeNumber);
  cli.add_option("--size", size, "The screen, in pixels")
      ->type_name("WxH")
      ->delimiter('x')
      ->check(CLI::Range(1, kLargestSide));
  cli.add_option("script", file, "The script; - reads the standard input")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception derived from ParseError; uncaught here, it would
    // end as bad usage.
    return cli.exit(help);
  }
  options.size = {size.first, size.second};

  const Drive::Script script(file);
  Drive::Player player(options);
  script.Run(player);
  // Skipped when Run throws; then only the player's destructor runs.
  player.Quit();
  return EXIT_SUCCESS;
} catch (const CLI::ParseError& error) {
  return Complain(error, kBadUsage);
} catch (const Halcyra::Drive::BadScript& error) {
  return Complain(error, kBadUsage);
} catch (const std::exception& error) {
  return Complain(error, EXIT_FAILURE);
}
