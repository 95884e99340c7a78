/*
 * Owns a POSIX file descriptor from the constructor's open to the destructor's close. Reading,
 * writing, syncing and asking for the status go through Checked, which turns a failure into
 * std::system_error. Lock polls LockAlone until its time is up. ReadRegularFile builds on these,
 * answers nothing for a missing file and reports other failures as std::runtime_error.
 */
#include "hosts/native/OpenFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Halcyra {
namespace {

// The process's umask takes bits away from this, and it matters only when the flags create a file.
constexpr mode_t kNewFileMode = 0666;
constexpr size_t kReadChunkBytes = 4096;
constexpr auto kLockPollInterval = std::chrono::milliseconds(10);

// Repeats a system call that a signal has interrupted, and throws if it fails.
template <typename Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, kNewFileMode); })) {}

// Closing also gives up a lock taken through this descriptor.
OpenFile::~OpenFile() { close(descriptor); }

struct stat OpenFile::Status() const {
  struct stat status {};
  Checked([&] { return fstat(descriptor, &status); });
  return status;
}

std::string OpenFile::ReadAll(size_t mostBytes) const {
  std::string content;
  std::array<char, kReadChunkBytes> chunk{};
  while (content.size() < mostBytes) {
    // With a limit of 5000 it asks for 4096 bytes and then for at most 904, so the content never
    // exceeds the limit.
    const size_t wanted = std::min(chunk.size(), mostBytes - content.size());
    const auto count = Checked([&] { return read(descriptor, chunk.data(), wanted); });
    if (count == 0) break;
    content.append(chunk.data(), static_cast<size_t>(count));
  }
  return content;
}

void OpenFile::WriteAll(std::string_view rest) const {
  while (!rest.empty()) {
    // A write may take only part of the bytes, so the loop goes on with what is left.
    rest.remove_prefix(static_cast<size_t>(Checked([&] { return write(descriptor, rest.data(), rest.size()); })));
  }
}

void OpenFile::Sync() const {
  Checked([&] { return fsync(descriptor); });
}

bool OpenFile::Lock(double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!LockAlone()) {
    // Checked only after a failed attempt, so even a wait of 0 seconds tries once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kLockPollInterval);
  }
  return true;
}

bool OpenFile::LockAlone() const {
  int result = 0;
  do {
    result = flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // Only a lock held elsewhere counts as a refusal. After any other error, such as a file system
  // without locks, the caller goes on as if it held one.
  return result == 0 || errno != EWOULDBLOCK;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t mostBytes) {
  const std::string tooLarge = fmt::format("it is larger than {} MiB", mostBytes >> 20);
  try {
    // Without it, opening a pipe waits for something to write to it.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // Asks the open descriptor and not the path, so the file that is checked is the one that is
    // read.
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a regular file");
    if (static_cast<uintmax_t>(status.st_size) > mostBytes) throw std::runtime_error(tooLarge);
    // It may still grow while it is read.
    std::string content = file.ReadAll(mostBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly the limit passes and a
    // longer one shows.
    if (content.size() > mostBytes) throw std::runtime_error(tooLarge);
    return content;
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw std::runtime_error(error.code().message());
  }
}

}  // namespace Halcyra
