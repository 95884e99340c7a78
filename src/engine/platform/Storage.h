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

  // How a finished write went.
  struct Outcome {
    bool isSaved = false;
    // Why it failed; or, for one that was saved, what stood in its way and was moved.
    std::string trouble;
  };

  // Why a file is refused, both ways: what could not be read back must not be written.
  static std::string TooLarge() { return "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"; }

  virtual ~Storage() = default;

  // Nothing if there is no such file. Throws std::runtime_error if it is there but cannot be read, or if it is not a
  // regular file of at most kMaxFileBytes. A read never waits for anything but the disk.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Replaces the whole file atomically, off the frame's path. A failure leaves the old file whole. Content larger than
  // kMaxFileBytes fails.
  virtual void Replace(const std::string& name, std::string content) = 0;
  // How the latest finished write of that file went; answered once, and nothing if none has finished since.
  virtual std::optional<Outcome> TakeOutcome(const std::string& name) = 0;
  // Moves a file to "<name>.damaged", or to the first free "<name>.damaged.N", and answers where.
  // Throws std::runtime_error if it cannot.
  virtual std::string SetAside(const std::string& name) = 0;
  // Waits until every write has finished.
  virtual void Flush() = 0;
};

}  // namespace Halcyra
