#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Halcyra {

// The small files of the player's data folder, by name.
class Storage {
 public:
  // The game's own files stay far below this. Anything larger was put there by something else.
  static constexpr size_t kMaxFileBytes = size_t{4} << 20;

  virtual ~Storage() = default;

  // Nothing if there is no such file. Throws std::runtime_error if it is there but cannot be read, or if it is not a
  // regular file of at most kMaxFileBytes. A read never waits for anything but the disk.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Replaces the whole file atomically, off the frame's path. A failure leaves the old file whole.
  virtual void Replace(const std::string& name, std::string content) = 0;
  // Why the latest finished write of that file failed; answered once.
  virtual std::optional<std::string> TakeFailure(const std::string& name) = 0;
  // Moves a file to "<name>.damaged", or to the first free "<name>.damaged.N", and answers where.
  // Throws std::runtime_error if it cannot.
  virtual std::string SetAside(const std::string& name) = 0;
  // Waits until every write has finished.
  virtual void Flush() = 0;
};

}  // namespace Halcyra
