// The desktop program's command line.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"

namespace Halcyra {

enum class NetworkMode { Auto, On, Off };

struct Options {
  std::filesystem::path dataFolder;
  std::optional<glm::ivec2> windowSize;
  NetworkMode network = NetworkMode::Auto;
  std::optional<std::filesystem::path> cameraPicture;
  std::optional<int> frameLimit;

  // Nothing if it has answered --help or --version. A bad option throws std::invalid_argument.
  static std::optional<Options> Parse(int argc, const char* const* argv);
};

}  // namespace Halcyra
