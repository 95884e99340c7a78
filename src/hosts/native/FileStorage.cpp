#include "hosts/native/FileStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "hosts/native/OpenFile.h"

namespace Halcyra {
namespace {

namespace fs = std::filesystem;

// A second copy of the game on the same folder writes briefly. A desktop that holds it alone never lets go.
constexpr double kLockWaitSeconds = 2;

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

// Answers what ClearDraft says. A storage that holds its folder alone needs no lock for each write.
std::string ReplaceAtomically(const fs::path& file, const fs::path& draftPath, const std::string& content,
                              bool isHeldAlone) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // A second copy of the game would otherwise write into the same draft.
  if (!isHeldAlone && !folder.Lock(kLockWaitSeconds)) {
    throw std::runtime_error(fmt::format("cannot write {}: another copy of the game holds its folder", file.string()));
  }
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

// Held through a descriptor of its own, which no write opens again.
std::unique_ptr<OpenFile> FileStorage::Hold(const fs::path& folder, Holding holding) {
  if (holding == Holding::Shared) return nullptr;
  try {
    fs::create_directories(folder);
    auto held = std::make_unique<OpenFile>(folder, O_RDONLY | O_DIRECTORY);
    if (held->LockAlone()) return held;
  } catch (const std::system_error& error) {
    throw std::runtime_error(Describe("use", folder, error.code()));
  }
  throw std::runtime_error(fmt::format("the game is already running with this data folder, {}", folder.string()));
}

FileStorage::FileStorage(fs::path chosen, Holding holding)
    : folder(std::move(chosen)), heldAlone(Hold(folder, holding)) {}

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
  try {
    return ReadRegularFile(path, kMaxFileBytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), error.what()));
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
    return {.isSaved = true,
            .trouble = ReplaceAtomically(file, folder / (name + ".draft"), content, heldAlone != nullptr)};
  } catch (const std::system_error& error) {
    return {.trouble = Describe("write", file, error.code())};
  } catch (const std::runtime_error& error) {
    return {.trouble = error.what()};
  }
}

}  // namespace Halcyra
