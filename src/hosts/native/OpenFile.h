// Files and folders by their descriptors, since the standard streams can neither sync nor lock, nor say why they
// failed.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Halcyra {

class OpenFile final {
 public:
  // Throws std::system_error, as every method does.
  OpenFile(const std::filesystem::path& path, int flags);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  struct stat Status() const;
  // Up to the end, or up to `mostBytes`.
  std::string ReadAll(size_t mostBytes) const;
  void WriteAll(std::string_view rest) const;
  void Sync() const;

  // Both hold until the file is closed. A file system without locks is no reason not to save.
  // Waits up to `seconds` for another holder to let go, and answers whether it did.
  bool Lock(double seconds) const;
  // Answers false if another holder has it.
  bool LockAlone() const;

 private:
  int descriptor;
};

// The whole of a regular file of at most `mostBytes`, or nothing if there is none. A pipe, a device or a larger file
// would hold the reader, or fill its memory: they throw std::runtime_error with the reason, as a failed read does.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t mostBytes);

}  // namespace Halcyra
