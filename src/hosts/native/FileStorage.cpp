#include "hosts/native/FileStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace Halcyra {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr size_t kReadChunkBytes = 4096;

// Repeats a system call that a signal has interrupted, and throws if it fails.
template <typename Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

// The standard streams can neither sync nor say why they failed.
class OpenFile final {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode); })) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  struct stat Status() const {
    struct stat status {};
    Checked([&] { return fstat(descriptor, &status); });
    return status;
  }

  // Up to the end, or up to `mostBytes`.
  std::string ReadAll(size_t mostBytes) const {
    std::string content;
    std::array<char, kReadChunkBytes> chunk{};
    while (content.size() < mostBytes) {
      const size_t wanted = std::min(chunk.size(), mostBytes - content.size());
      const auto count = Checked([&] { return read(descriptor, chunk.data(), wanted); });
      if (count == 0) break;
      content.append(chunk.data(), static_cast<size_t>(count));
    }
    return content;
  }

  void WriteAll(std::string_view rest) const {
    while (!rest.empty()) {
      rest.remove_prefix(static_cast<size_t>(Checked([&] { return write(descriptor, rest.data(), rest.size()); })));
    }
  }

  void Sync() const {
    Checked([&] { return fsync(descriptor); });
  }

  // Until it is closed. A file system without locks is no reason not to save.
  void TryLock() const { flock(descriptor, LOCK_EX); }

 private:
  int descriptor;
};

void ReplaceAtomically(const fs::path& file, const fs::path& draftPath, const std::string& content) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // A second copy of the game would otherwise write into the same draft.
  folder.TryLock();
  try {
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.WriteAll(content);
    draft.Sync();
    fs::rename(draftPath, file);
  } catch (const std::system_error&) {
    unlink(draftPath.c_str());
    throw;
  }
  folder.Sync();
}

std::string Describe(std::string_view deed, const fs::path& file, const std::error_code& error) {
  return fmt::format("cannot {} {}: {}", deed, file.string(), error.message());
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder(std::move(folder)) {}

FileStorage::~FileStorage() {
  {
    const std::lock_guard lock(mutex);
    isClosing = true;
  }
  changed.notify_all();
  worker.join();
}

// Only a regular file of a size that the game could have written is read. A pipe, a device or a huge file put in
// its place would otherwise hold the game, or fill its memory.
std::optional<std::string> FileStorage::Read(const std::string& name) {
  Flush();
  const fs::path path = folder / name;
  const auto refuse = [&path](std::string_view reason) {
    return std::runtime_error(fmt::format("cannot read {}: {}", path.string(), reason));
  };
  const std::string tooLarge = fmt::format("it is larger than {} MiB", kMaxFileBytes >> 20);
  try {
    // Without it, opening a pipe waits for something to write to it.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) throw refuse("it is not a regular file");
    if (static_cast<uintmax_t>(status.st_size) > kMaxFileBytes) throw refuse(tooLarge);
    // It may still grow while it is read.
    std::string content = file.ReadAll(kMaxFileBytes + 1);
    if (content.size() > kMaxFileBytes) throw refuse(tooLarge);
    return content;
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw std::runtime_error(Describe("read", path, error.code()));
  }
}

void FileStorage::Replace(const std::string& name, std::string content) {
  const std::lock_guard lock(mutex);
  waiting[name] = std::move(content);
  changed.notify_all();
}

std::optional<std::string> FileStorage::TakeFailure(const std::string& name) {
  const std::lock_guard lock(mutex);
  const auto found = failures.find(name);
  return found == failures.end() ? std::nullopt : std::exchange(found->second, std::nullopt);
}

std::string FileStorage::SetAside(const std::string& name) {
  Flush();
  std::error_code error;
  fs::path aside = folder / (name + ".damaged");
  for (int number = 1; fs::exists(aside, error); ++number) aside = folder / fmt::format("{}.damaged.{}", name, number);
  fs::rename(folder / name, aside, error);
  if (error) throw std::runtime_error(Describe("set aside", folder / name, error));
  return aside.string();
}

void FileStorage::Flush() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return waiting.empty() && !isWriting; });
}

void FileStorage::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return !waiting.empty() || isClosing; });
    if (waiting.empty()) return;

    // Taking them all keeps a file that changes every frame from starving the others.
    const auto batch = std::exchange(waiting, {});
    isWriting = true;
    for (const auto& [name, content] : batch) {
      lock.unlock();
      auto failure = TryWrite(name, content);
      lock.lock();
      failures[name] = std::move(failure);
    }
    isWriting = false;
    changed.notify_all();
  }
}

std::optional<std::string> FileStorage::TryWrite(const std::string& name, const std::string& content) const {
  try {
    ReplaceAtomically(folder / name, folder / (name + ".draft"), content);
    return std::nullopt;
  } catch (const std::system_error& error) {
    return Describe("write", folder / name, error.code());
  }
}

}  // namespace Halcyra
