/*
 * Looks for an asset in one or two folders and returns it from the first that has it. The
 * constructor settles the folders and their order, and Read limits the size by the path's ending.
 */
#include "hosts/native/FileAssets.h"

#include <array>
#include <utility>

#include "hosts/native/OpenFile.h"

namespace Halcyra {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMiB = size_t{1} << 20;
constexpr size_t kMostBytesOfOtherFiles = kMiB;
constexpr std::array<std::pair<std::string_view, size_t>, 6> kMostBytes{{
    {".json", kMiB},
    {".otf", 2 * kMiB},
    {".png", 4 * kMiB},
    {".jpg", 4 * kMiB},
    {".glb", 8 * kMiB},
    {".ogg", 8 * kMiB},
}};

}  // namespace

size_t FileAssets::MostBytes(std::string_view path) {
  // The comparison heeds case, so "a.PNG" gets the 1 MiB of other files and not 4 MiB.
  for (const auto& [ending, mostBytes] : kMostBytes) {
    if (path.ends_with(ending)) return mostBytes;
  }
  return kMostBytesOfOtherFiles;
}

FileAssets::FileAssets(const fs::path& programFolder) {
  const fs::path beside = programFolder / "assets";
  std::error_code error;
  if (fs::is_directory(beside, error)) folders.push_back(beside);
  // The source folder comes second when both are used, so it only fills gaps.
  if (folders.empty() || fs::equivalent(beside, HALCYRA_BUILD_ASSETS, error)) {
    folders.emplace_back(HALCYRA_SOURCE_ASSETS);
  }
}

fs::path FileAssets::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<std::string> FileAssets::Read(const std::string& path) {
  for (const fs::path& folder : folders) {
    // Only a missing file leads on to the next folder; an exception ends the search.
    if (auto bytes = ReadRegularFile(folder / path, MostBytes(path))) return bytes;
  }
  return std::nullopt;
}

}  // namespace Halcyra
