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

std::string Describe(std::string_view deed, const fs::path& file, const std::error_code& error) {
  return fmt::format("cannot {} {}: {}", deed, file.string(), error.message());
}

// To "<name>.damaged", or to the first free "<name>.damaged.N".
fs::path MoveAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  for (int number = 1; fs::exists(fs::symlink_status(aside, error)); ++number) {
    aside = fmt::format("{}.damaged.{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error) throw std::runtime_error(Describe("set aside", file, error));
  return aside;
}

const char* Kind(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "a device";
  }
}

// Whatever stands at the draft's path is never opened: a pipe would hold the save for ever, and a link would lead it
// out of the folder. A file or a link that an earlier save left is removed, and anything else is set aside. Answers
// a line on what was set aside, if anything was.
std::string ClearDraft(const fs::path& draftPath) {
  const fs::file_status status = fs::symlink_status(draftPath);
  switch (status.type()) {
    case fs::file_type::not_found:
      return {};
    case fs::file_type::regular:
    case fs::file_type::symlink:
      fs::remove(draftPath);
      return {};
    default:
      return fmt::format("{} was in the way ({}), and is kept as {}", draftPath.string(), Kind(status.type()),
                         MoveAside(draftPath).string());
  }
}

// Answers what ClearDraft says.
std::string ReplaceAtomically(const fs::path& file, const fs::path& draftPath, const std::string& content) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // A second copy of the game would otherwise write into the same draft.
  folder.TryLock();
  std::string remark = ClearDraft(draftPath);
  try {
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    draft.WriteAll(content);
    draft.Sync();
    fs::rename(draftPath, file);
  } catch (const std::system_error&) {
    unlink(draftPath.c_str());
    throw;
  }
  folder.Sync();
  return remark;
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
  const std::string tooLarge = TooLarge();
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

std::optional<Storage::Outcome> FileStorage::TakeOutcome(const std::string& name) {
  const std::lock_guard lock(mutex);
  auto outcome = outcomes.extract(name);
  return outcome ? std::optional(std::move(outcome.mapped())) : std::nullopt;
}

std::string FileStorage::SetAside(const std::string& name) {
  Flush();
  return MoveAside(folder / name).string();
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
      Outcome outcome = TryWrite(name, content);
      lock.lock();
      outcomes[name] = std::move(outcome);
    }
    isWriting = false;
    changed.notify_all();
  }
}

Storage::Outcome FileStorage::TryWrite(const std::string& name, const std::string& content) const {
  const fs::path file = folder / name;
  if (content.size() > kMaxFileBytes) return {.trouble = fmt::format("cannot write {}: {}", file.string(), TooLarge())};
  try {
    return {.isSaved = true, .trouble = ReplaceAtomically(file, folder / (name + ".draft"), content)};
  } catch (const std::system_error& error) {
    return {.trouble = Describe("write", file, error.code())};
  } catch (const std::runtime_error& error) {
    return {.trouble = error.what()};
  }
}

}  // namespace Halcyra
