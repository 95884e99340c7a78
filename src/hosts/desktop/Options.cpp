/*
 * Turns the command line into Options. Declare ties each option to a callback or field that fills
 * the struct, and Parse runs the parser, sorts its outcomes and settles the save folder last. Bad
 * values end as std::invalid_argument, whether the parser or one of the functions here finds them.
 */
#include "hosts/desktop/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Halcyra {
namespace {

namespace fs = std::filesystem;

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  glm::ivec2 size{0};
  char separator = 0;
  stream >> size.x >> separator >> size.y;
  // For "540x1170" the stream yields 540, 'x' and 1170 and stands at its end. "540x1170px" fails
  // the end check, and "32x600" fails the last one, as clamping makes it 64x600. A number too
  // large for an int fails the stream itself.
  if (!stream || !stream.eof() || separator != 'x' || size != glm::clamp(size, kMinWindowSide, kMaxWindowSide)) {
    throw std::invalid_argument(
        fmt::format("--size: '{}' is not WxH with sides from {} to {}", text, kMinWindowSide, kMaxWindowSide));
  }
  return size;
}

NetworkMode ParseNetwork(const std::string& text) {
  if (text == "auto") return NetworkMode::Auto;
  if (text == "on") return NetworkMode::On;
  if (text == "off") return NetworkMode::Off;
  throw std::invalid_argument(fmt::format("--network: '{}' is not auto, on or off", text));
}

// An unset variable and an empty one both give an empty path, so callers need only one test.
fs::path FolderInVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path UserDataFolder() {
  // An empty or relative XDG_DATA_HOME is passed over in favour of HOME. With HOME=/home/me the
  // result is /home/me/.local/share/halcyra.
  if (const fs::path data = FolderInVariable("XDG_DATA_HOME"); data.is_absolute()) return data / "halcyra";
  if (const fs::path home = FolderInVariable("HOME"); !home.empty()) return home / ".local/share/halcyra";
  throw std::invalid_argument("HOME is not set: name a folder for the saved game with --data");
}

// The callbacks hold `options` by reference and run during the parse, so it must outlive that
// call.
void Declare(CLI::App& parser, Options& options) {
  const auto add = [&](const char* name, const char* value, const char* help, auto take) {
    parser.add_option_function<std::string>(name, take, help)->option_text(value);
  };
  parser.set_version_flag("--version", "Halcyra " HALCYRA_VERSION);
  add("--data", "DIR", "Where the game is saved (default: $XDG_DATA_HOME/halcyra)",
      [&](const std::string& text) { options.dataFolder = text; });
  add("--size", "WxH", "The window's size (default: a phone's shape that fits the screen)",
      [&](const std::string& text) { options.windowSize = ParseSize(text); });
  add("--network", "auto|on|off", "Whether the internet counts as reachable (default: auto)",
      [&](const std::string& text) { options.network = ParseNetwork(text); });
  add("--camera", "PICTURE", "A PNG or JPEG picture for the camera to see (default: no camera)",
      [&](const std::string& text) { options.cameraPicture = text; });
  // Zero is refused because the host's loop ends when its count is 0, before showing anything.
  parser.add_option("--frames", options.frameLimit, "Quit after showing N frames")
      ->option_text("N")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("Halcyra in a window. The mouse is a finger, and Space shakes the phone.", "halcyra");
  Declare(parser, options);
  try {
    // Success is itself a kind of ParseError, so its handler has to stand first, or --help would
    // be reported as a mistake. Exceptions from ParseSize and ParseNetwork are neither, and pass
    // through as they are.
    parser.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    parser.exit(answer);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }
  // Done after parsing, so that a missing HOME matters neither to --help nor to a run with --data.
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  return options;
}

}  // namespace Halcyra
