#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/AssetSource.h"

namespace Halcyra {

// Reads from the assets folder beside the program, where the build puts the font, and then from the source tree's.
class FileAssets final : public AssetSource {
 public:
  FileAssets();

  std::optional<std::string> Read(const std::string& path) override;
  bool HasArrived() const override { return true; }

 private:
  std::vector<std::filesystem::path> folders;
};

}  // namespace Halcyra
