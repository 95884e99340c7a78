/*
 * Runs the preference store against an in-memory disk that can be made to fail, and checks what
 * reaches the file. Each test builds an engine on the headless host, changes values, and lets
 * simulated time pass so that saves happen, then reads the file text or the reported storage
 * troubles. The disk belongs to the host, so its files outlive an engine, and a second launch
 * reads what the first one left.
 */
#include "engine/storage/Preferences.h"
#include "hosts/headless/MemoryStorage.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;

class PreferencesTest : public HostTest {
 protected:
  void Launch() {
    // The old engine has to end before the new one starts, since ending it writes what is still
    // owed and the new one must read that.
    engine.reset();
    engine.emplace(host.GetPlatform());
  }

  MemoryStorage& disk = static_cast<MemoryStorage&>(*host.storage);
  std::string& File() { return disk.files[Preferences::kFileName]; }
  std::optional<Engine> engine;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossLaunches) {
  Launch();
  Prefs().SetInt("int", -7);
  // A whole number saved as a float must still come back as a float and not be taken for an int.
  Prefs().SetFloat("float", 2);
  Prefs().SetString("text", "12 \"é\"\n");
  Launch();
  EXPECT_EQ(Prefs().GetInt("int"), -7);
  EXPECT_EQ(Prefs().GetFloat("float"), 2);
  EXPECT_EQ(Prefs().GetString("text"), "12 \"é\"\n");
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  File() = R"({"text": "1", "float": 1.5, "huge": 4294967297, "flag": true, "list": [1], "null": null})";
  Launch();
  // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. Reading 9 shows
  // that it is refused instead.
  for (const char* key : {"text", "float", "huge", "flag", "list", "null"}) EXPECT_EQ(Prefs().GetInt(key, 9), 9) << key;
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  constexpr const char* kDamaged = R"({"Gold": 12)";
  // A full disk fails the write as well as the move; the second fault leaves the write free to go over the file.
  for (bool MemoryStorage::*fault : {&MemoryStorage::isFull, &MemoryStorage::refusesSetAside}) {
    // Quitting may write, so the engine of the last round ends before the files of this round are
    // laid out.
    engine.reset();
    // The first name for a damaged file is already taken, so this one must move to the name ending
    // in .1 and leave "older" as it is.
    disk.files = {{"preferences.json.damaged", "older"}, {Preferences::kFileName, kDamaged}};
    host.diagnostics.storageTroubles.clear();
    disk.*fault = true;
    Launch();
    EXPECT_THAT(host.diagnostics.storageTroubles.at(0), HasSubstr("starting from the defaults"));
    Prefs().SetInt("Gold", 1);
    Wait(1);
    EXPECT_EQ(File(), kDamaged);
    disk.*fault = false;
    // Nothing is changed after the fault ends. The save of Gold has to be tried again by itself,
    // and the move has to come before it.
    Wait(3);
    EXPECT_EQ(disk.files["preferences.json.damaged"], "older");
    EXPECT_EQ(disk.files["preferences.json.damaged.1"], kDamaged);
    EXPECT_THAT(File(), HasSubstr(R"("Gold": 1)"));
  }
}

TEST_F(PreferencesTest, ADamagedFileThatCanBeSetAsideIsReportedInOneLine) {
  File() = "{";
  Launch();
  ASSERT_THAT(host.diagnostics.storageTroubles, SizeIs(1));
  EXPECT_THAT(host.diagnostics.storageTroubles.front(),
              AllOf(HasSubstr("starting from the defaults"), HasSubstr("kept as preferences.json.damaged")));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  Launch();
  disk.isFull = true;
  Prefs().SetInt("Gold", 5);
  Wait(10);
  EXPECT_THAT(host.diagnostics.storageTroubles, SizeIs(1));
  disk.isFull = false;
  Wait(3);
  EXPECT_THAT(File(), HasSubstr(R"("Gold": 5)"));
}

// A save that failed is owed, so going to the background or quitting writes it, even though nothing changed since.
TEST_F(PreferencesTest, AFailedSaveIsWrittenByTheNextFlush) {
  for (const bool isQuitting : {false, true}) {
    SCOPED_TRACE(isQuitting ? "quitting" : "going to the background");
    disk.files.clear();
    Launch();
    disk.isFull = true;
    Prefs().SetInt("Gold", 5);
    // This is long enough for the save to fail. No time passes after the flush below, so a later
    // retry cannot be what writes the value.
    Wait(0.1f);
    disk.isFull = false;
    if (isQuitting) {
      engine.reset();
    } else {
      engine->SetInBackground(true);
    }
    EXPECT_THAT(File(), HasSubstr(R"("Gold": 5)"));
  }
}

// What is saved of a file that was read at the limit must not outgrow it; the refusal keeps the last good file.
TEST_F(PreferencesTest, AFileAtTheLimitIsReadAndNeverSavedTooLargeToReadBack) {
  const std::string head = R"({"Gold":7,"Name":")";
  // The 2 leaves room for the closing quote and brace, which brings the file to exactly the limit.
  File() = head + std::string(Storage::kMaxFileBytes - head.size() - 2, 'a') + "\"}";
  ASSERT_EQ(File().size(), Storage::kMaxFileBytes);
  Launch();
  ASSERT_EQ(Prefs().GetInt("Gold"), 7);
  // 8 is as long as 7, but a saved file has a space after the colon, as in "Gold": 5, so the new
  // text no longer fits.
  Prefs().SetInt("Gold", 8);
  Wait(5);
  EXPECT_THAT(host.diagnostics.storageTroubles,
              testing::ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("larger than 4 MiB"))));

  Launch();
  EXPECT_EQ(Prefs().GetInt("Gold"), 7);
  EXPECT_THAT(Prefs().GetString("Name"), SizeIs(File().size() - head.size() - 2));
}

TEST_F(PreferencesTest, AFailureIsToldAgainOnlyAfterASaveWentThrough) {
  Launch();
  for (int gold = 1; gold <= 3; ++gold) {
    // Gold 1 fails and is reported, 2 is saved, and 3 fails and is reported again, which makes two
    // reports.
    disk.isFull = gold != 2;
    Prefs().SetInt("Gold", gold);
    Wait(5);
  }
  EXPECT_THAT(host.diagnostics.storageTroubles, SizeIs(2));
}

}  // namespace
}  // namespace Halcyra
