#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Halcyra {

// The paths of the files in assets/ with that ending, in order.
inline std::vector<std::string> AssetFiles(std::string_view ending = "") {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HALCYRA_ASSETS)) {
    std::string path = entry.path().lexically_relative(HALCYRA_ASSETS).generic_string();
    if (entry.is_regular_file() && path.ends_with(ending)) paths.push_back(std::move(path));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace Halcyra
