// The player's data folder on disk. A worker thread writes each file beside its place, syncs it and renames it over the
// old one, so a crash or a power cut leaves either the old file or the new one.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/Storage.h"

namespace Halcyra {

class OpenFile;

class FileStorage final : public Storage {
 public:
  enum class Holding {
    Shared,
    // Until the storage ends, so that a second copy of the game cannot undo the first one's saves.
    Alone,
  };

  // The folder is made by the first write, or at once for a storage that holds it alone. That throws
  // std::runtime_error if another copy of the game holds it.
  explicit FileStorage(std::filesystem::path folder, Holding holding = Holding::Shared);
  // Finishes the writes that are still waiting.
  ~FileStorage() override;

  std::optional<std::string> Read(const std::string& name) override;
  void Replace(const std::string& name, std::string content) override;
  std::optional<Outcome> TakeOutcome(const std::string& name) override;
  std::string SetAside(const std::string& name) override;
  void Flush() override;

 private:
  static std::unique_ptr<OpenFile> Hold(const std::filesystem::path& folder, Holding holding);
  void Work();
  Outcome TryWrite(const std::string& name, const std::string& content) const;

  const std::filesystem::path folder;
  const std::unique_ptr<OpenFile> heldAlone;

  std::mutex mutex;
  std::condition_variable changed;
  // A newer content takes the place of one that is still waiting, so a slow disk builds no backlog.
  std::map<std::string, std::string> waiting;
  std::map<std::string, Outcome> outcomes;
  bool isWriting = false;
  bool isClosing = false;

  // Last, since it uses all the rest from its first moment.
  std::thread worker{&FileStorage::Work, this};
};

}  // namespace Halcyra
