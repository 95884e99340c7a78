#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/AssetSource.h"

namespace Halcyra {

// Reads the assets folder beside the program. A copy of the game brings its whole folder; only the build's own,
// which holds just the font, is completed from the source tree's, which also serves a program that has none.
class FileAssets final : public AssetSource {
 public:
  // Far above the largest asset of each kind that ships, so that only something put in an asset's place is refused.
  static size_t MostBytes(std::string_view path);

  explicit FileAssets(const std::filesystem::path& programFolder = ProgramFolder());

  // Throws std::runtime_error for what is not a regular file, or is larger than MostBytes.
  std::optional<std::string> Read(const std::string& path) override;
  bool HasArrived() const override { return true; }

 private:
  static std::filesystem::path ProgramFolder();

  std::vector<std::filesystem::path> folders;
};

}  // namespace Halcyra
