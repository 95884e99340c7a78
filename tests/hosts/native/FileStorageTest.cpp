/*
 * Checks against a real folder on disk that stored content survives kills, failed writes, missing
 * permissions and odd things standing in its place. Each test gets a fresh temporary folder, hands
 * content over by name, flushes, takes the outcome and often reads back through another storage on
 * the same folder. Whatever might hang or has to be killed runs in a forked child, which tells the
 * parent how it went through shared memory or its exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "hosts/native/FileStorage.h"

namespace Halcyra {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

// The tests spell out the names derived from this one, such as saved.json.draft and
// saved.json.damaged, so they have to change with it.
constexpr const char* kName = "saved.json";

class FileStorageTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }

  static fs::path NewFolder() {
    // mkdtemp writes the unique name over the X's in place, so it needs a buffer that may be
    // changed.
    std::string pattern = fs::temp_directory_path() / "halcyra-XXXXXX";
    return mkdtemp(pattern.data());
  }

  // Why it failed, if it did.
  static std::optional<std::string> Save(Storage& storage, const std::string& content) {
    storage.Replace(kName, content);
    storage.Flush();
    const auto outcome = storage.TakeOutcome(kName);
    EXPECT_TRUE(outcome);
    // A save that succeeded gives nullopt even if its outcome carries a trouble. A test that wants
    // that text has to take the outcome itself.
    return outcome && !outcome->isSaved ? std::optional(outcome->trouble) : std::nullopt;
  }

  const fs::path folder = NewFolder();
};

// States differ in length and in every byte, so that no mixture of two can pass for one.
std::string State(int number) {
  // The number leads, so a reader can tell which state it found and build it anew to compare.
  // State 8 is "8:" and 29000 times 'i', state 9 is "9:" and 38000 times 'j'.
  return std::to_string(number) + ':' + std::string(20000 + number % 7 * 9000, static_cast<char>('a' + number % 26));
}

// Lives in memory shared with the child, so the counts outlive its death. They are not reset
// between kills, so the numbers keep rising from one child to the next.
struct Progress {
  std::atomic<int> handedOver = 0;
  std::atomic<int> flushed = 0;
};

[[noreturn]] void SaveUntilKilled(const fs::path& folder, Progress& progress) {
  alarm(60);  // In case the test dies first.
  FileStorage storage(folder);
  for (;;) {
    // Counted before the content is handed over, while flushed is set only after the flush
    // returns. Whatever a kill leaves on disk must therefore lie between the two counts.
    const int number = ++progress.handedOver;
    storage.Replace(kName, State(number));
    if (number % 5 != 0) continue;
    storage.Flush();
    progress.flushed = number;
  }
}

TEST_F(FileStorageTest, KilledWhileSavingItLeavesAWholeStateNoOlderThanTheLastFlush) {
  constexpr int kKills = 200;
  // Without MAP_SHARED the fork would give the child its own copy, and the parent would never see
  // its counts.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Progress& progress = *new (shared) Progress;
  int killsInMidWrite = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    // Read before the fork, so the loop below waits for a flush by this very child, and fails if
    // the child ends by itself.
    const int flushedBefore = progress.flushed;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveUntilKilled(folder, progress);
    while (progress.flushed == flushedBefore) ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
    // The delay grows by 17 microseconds a round, from 0 to 3383, so that the kills strike at
    // different moments.
    std::this_thread::sleep_for(std::chrono::microseconds(kill * 17));
    ::kill(game, SIGKILL);
    // Only once the child is gone do the counts and the folder stand still.
    waitpid(game, nullptr, 0);

    killsInMidWrite += fs::exists(folder / "saved.json.draft") ? 1 : 0;
    const std::string found = FileStorage(folder).Read(kName).value();
    // stoi stops at the colon, so "29:ddd" gives 29.
    const int number = std::stoi(found);
    ASSERT_TRUE(found == State(number)) << "kill " << kill << " left a torn file";
    ASSERT_THAT(number, AllOf(testing::Ge(progress.flushed.load()), testing::Le(progress.handedOver.load())));
  }
  EXPECT_GT(killsInMidWrite, 0);
  munmap(shared, sizeof(Progress));
}

// A limit on the size of files fails a write as a full disk does.
TEST_F(FileStorageTest, AFailedWriteIsReportedOnceAndLosesNothing) {
  constexpr rlim_t kMostBytes = 100;
  FileStorage storage(folder);
  ASSERT_EQ(Save(storage, "old"), std::nullopt);

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit before = limit;
  // Only the soft limit is lowered, as an ordinary process may raise that again up to the hard
  // one.
  limit.rlim_cur = kMostBytes;
  // By default this signal ends the process. Ignored, it lets the write fail with the error whose
  // text is checked below.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto failure = Save(storage, std::string(kMostBytes + 1, 'n'));
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);

  EXPECT_THAT(failure, Optional(AllOf(HasSubstr(kName), HasSubstr("File too large"))));
  EXPECT_EQ(storage.TakeOutcome(kName), std::nullopt);
  EXPECT_EQ(storage.Read(kName), "old");
  EXPECT_FALSE(fs::exists(folder / "saved.json.draft"));

  EXPECT_EQ(Save(storage, "newer"), std::nullopt);
  EXPECT_EQ(storage.Read(kName), "newer");
}

TEST_F(FileStorageTest, WhatCouldNotBeReadBackIsNotWritten) {
  FileStorage storage(folder);
  ASSERT_EQ(Save(storage, "old"), std::nullopt);
  EXPECT_THAT(Save(storage, std::string(Storage::kMaxFileBytes + 1, ' ')), Optional(HasSubstr("larger than 4 MiB")));
  EXPECT_EQ(storage.Read(kName), "old");
  // The bound itself is still allowed: one byte more was refused above and left "old" in place.
  EXPECT_EQ(Save(storage, std::string(Storage::kMaxFileBytes, ' ')), std::nullopt);
  EXPECT_EQ(storage.Read(kName)->size(), Storage::kMaxFileBytes);
}

TEST_F(FileStorageTest, AReadOnlyFolderIsReportedAndLosesNothing) {
  constexpr uid_t kNobody = 65534;
  FileStorage storage(folder);
  ASSERT_EQ(Save(storage, "old"), std::nullopt);
  // Without the right to write to the folder, nothing in it can be created or renamed, whatever
  // the file's own mode. The file is made readable to everybody, since the user may change below.
  fs::permissions(folder, static_cast<fs::perms>(0555));
  fs::permissions(folder / kName, static_cast<fs::perms>(0644));
  // Permissions do not bind root.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

  EXPECT_THAT(Save(storage, "new"), Optional(HasSubstr("Permission denied")));
  EXPECT_THROW(storage.SetAside(kName), std::runtime_error);
  EXPECT_EQ(storage.Read(kName), "old");

  // The user comes back first: only the folder's owner or root may change its mode, and TearDown
  // needs it writable.
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(FileStorageTest, ClosingFinishesTheWritesAndMakesTheFolder) {
  const fs::path unmade = folder / "not/yet/there";
  {
    FileStorage storage(unmade);
    EXPECT_EQ(storage.Read(kName), std::nullopt);
    // There is no flush here. The end of the block has to see the writes through, and the last of
    // the 51 must win.
    for (int number = 0; number <= 50; ++number) storage.Replace(kName, std::to_string(number));
    storage.Replace("empty", "");
  }
  EXPECT_EQ(FileStorage(unmade).Read(kName), "50");
  // An empty file is not a missing one, which reads as nullopt.
  EXPECT_EQ(FileStorage(unmade).Read("empty"), "");
}

enum class Outcome { Done, Refused, Stuck };

// In a process of its own, which is killed if it takes longer than any file of ours could: a mistake here would
// otherwise hang the tests, or fill the machine's memory. Storage that throws is a refusal.
Outcome RunInAChild(const std::function<void()>& deed) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      deed();
      // _exit leaves at once. Returning would take the child on through the test and into
      // TearDown, which removes the folder the parent still uses.
      _exit(0);
    } catch (const std::runtime_error&) {
      _exit(1);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return Outcome::Stuck;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A child ended by a signal has no exit status, and counts as refused too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Done : Outcome::Refused;
}

Outcome ReadInAChild(const fs::path& folder) {
  return RunInAChild([&] { FileStorage(folder).Read(kName); });
}

TEST_F(FileStorageTest, OnlyARegularFileOfAtMostTheBoundIsRead) {
  const fs::path file = folder / kName;
  const auto writeBytes = [&](size_t count) {
    fs::remove(file);
    std::ofstream(file) << std::string(count, ' ');
  };
  // A pipe without a writer blocks whoever opens it to read, and /dev/zero never ends, so the
  // first read of each case is left to a child.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a file one byte too large", [&] { writeBytes(Storage::kMaxFileBytes + 1); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    make();
    const Outcome outcome = ReadInAChild(folder);
    EXPECT_EQ(outcome, Outcome::Refused);
    FileStorage storage(folder);
    // Only then is it safe to read here.
    if (outcome == Outcome::Refused) {
      EXPECT_THAT([&] { storage.Read(kName); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(kName)));
    }
    storage.SetAside(kName);
    // symlink_status looks at the link itself and not at its target, /dev/zero, which exists in
    // any case.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    fs::remove_all(folder / "saved.json.damaged");
  }

  writeBytes(Storage::kMaxFileBytes);
  EXPECT_EQ(FileStorage(folder).Read(kName)->size(), Storage::kMaxFileBytes);
  fs::rename(file, folder / "target");
  fs::create_symlink("target", file);
  EXPECT_EQ(FileStorage(folder).Read(kName)->size(), Storage::kMaxFileBytes) << "through a link";
}

TEST_F(FileStorageTest, AnUnreadableFileThrowsAndNoneSetAsideIsEverOverwritten) {
  FileStorage storage(folder);
  fs::create_directory(folder / kName);
  EXPECT_THROW(storage.Read(kName), std::runtime_error);
  EXPECT_EQ(storage.SetAside(kName), folder / "saved.json.damaged");

  for (const std::string number : {"1", "2"}) {
    storage.Replace(kName, number);
    // Nothing was flushed before this, yet the content just handed over has to be in the file set
    // aside, as the read below shows.
    EXPECT_EQ(storage.SetAside(kName), folder / ("saved.json.damaged." + number));
  }
  EXPECT_EQ(storage.Read("saved.json.damaged.1"), "1");
  EXPECT_EQ(storage.Read(kName), std::nullopt);
}

// A draft that an earlier save left, or anything else put at its path, is never written through and never waits.
TEST_F(FileStorageTest, WhateverStandsAtTheDraftsPathIsNeitherOpenedNorKept) {
  const fs::path draft = folder / "saved.json.draft";
  // This second temporary folder is unknown to TearDown, so the test removes it at its end.
  const fs::path outside = NewFolder() / "outside";
  const struct {
    const char* what;
    std::function<void()> make;
    // Plain files and links are simply dropped, while a pipe or a folder is kept under another
    // name.
    bool isSetAside;
  } cases[] = {
      {"a leftover draft", [&] { std::ofstream(draft) << "torn"; }, false},
      {"a link out of the folder", [&] { fs::create_symlink(outside, draft); }, false},
      {"a link to nowhere", [&] { fs::create_symlink(folder / "nowhere", draft); }, false},
      {"a pipe", [&] { mkfifo(draft.c_str(), 0600); }, true},
      {"a folder", [&] { fs::create_directories(draft / "inside"); }, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::ofstream(outside) << "outside";
    each.make();
    const std::string content = std::string("saved over ") + each.what;
    EXPECT_EQ(RunInAChild([&] {
                // A check that fails in the child does not reach the parent, which sees only the
                // exit status. So a trouble is turned into an exception, and that into a refusal.
                if (Save(*std::make_unique<FileStorage>(folder), content)) throw std::runtime_error("not saved");
              }),
              Outcome::Done);

    FileStorage storage(folder);
    EXPECT_EQ(storage.Read(kName), content);
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    EXPECT_EQ(FileStorage(outside.parent_path()).Read("outside"), "outside");
    EXPECT_EQ(fs::exists(fs::symlink_status(folder / "saved.json.draft.damaged")), each.isSetAside);
    // Otherwise what the pipe left here would pass for the folder of the next case.
    fs::remove_all(folder / "saved.json.draft.damaged");
  }
  fs::remove_all(outside.parent_path());
}

TEST_F(FileStorageTest, ADraftSetAsideIsToldInOneLine) {
  fs::create_directory(folder / "saved.json.draft");
  FileStorage storage(folder);
  storage.Replace(kName, "new");
  storage.Flush();
  const auto outcome = storage.TakeOutcome(kName);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->isSaved);
  EXPECT_THAT(outcome->trouble, AllOf(HasSubstr("saved.json.draft was in the way (a folder)"),
                                      HasSubstr("kept as " + (folder / "saved.json.draft.damaged").string())));
  EXPECT_EQ(Save(storage, "newer"), std::nullopt);
}

// Two copies of the game would each save their own whole state, and undo each other's changes.
TEST_F(FileStorageTest, AFolderHeldAloneRefusesASecondHolderAndTheWritesOfOthers) {
  const fs::path unmade = folder / "data";
  {
    FileStorage first(unmade, FileStorage::Holding::Alone);
    EXPECT_THAT([&] { FileStorage(unmade, FileStorage::Holding::Alone); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running with this data folder")));
    // The refused attempt above must not have loosened the first hold: a storage that does not ask
    // to be alone can be made, but its saves fail.
    FileStorage shared(unmade);
    EXPECT_THAT(Save(shared, "second"), Optional(HasSubstr("another copy of the game holds its folder")));
    EXPECT_EQ(Save(first, "first"), std::nullopt);
  }
  FileStorage again(unmade, FileStorage::Holding::Alone);
  EXPECT_EQ(again.Read(kName), "first");
}

}  // namespace
}  // namespace Halcyra
