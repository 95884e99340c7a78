#include "hosts/native/FileAssets.h"

#include <fstream>

namespace Halcyra {

FileAssets::FileAssets()
    : folders{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets", HALCYRA_SOURCE_ASSETS} {}

std::optional<std::string> FileAssets::Read(const std::string& path) {
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    const auto size = std::filesystem::file_size(folder / path, error);
    if (error) continue;
    std::string bytes(size, '\0');
    if (std::ifstream(folder / path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  }
  return {};
}

}  // namespace Halcyra
