// What the player's device or a server holds can be anything, and never keeps the game from being played.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "damage/Damage.h"
#include "damage/Trial.h"
#include "engine/platform/Storage.h"
#include "services/AttributionService.h"
#include "services/Services.h"
#include "services/local/Installation.h"

namespace Halcyra {
namespace {

using nlohmann::json;

constexpr const char* kRemoteFile = "data/remote_config.json";

// Those that a tour never writes.
constexpr std::array kOnlyReadKeys{"CONFIG_CACHED",
                                   "DataLevel",
                                   "DataMaxLevelReached",
                                   "TimeLoginOpenGift",
                                   "ShowRate",
                                   "DataNumberWatchVideoGUN2",
                                   "DataNumberWatchVideoVAPE3"};

// The shipped file is empty, so these supply the keys and value types for the tests to spoil.
const json kRemoteValues{{"config_capping_time_inter_ads", 30},
                         {"config_check_internet", true},
                         {"next_reward_end_game_user_lose_it", true},
                         {"config_show_rate_game", 4},
                         {"config_full_collab_banner", true},
                         {"config_max_day_send_revenue", 1},
                         {"min_value_revenue", 1.5}};

struct SavedFiles {
  std::string preferences;
  std::string installation;
};

// As a tour leaves them, so a key that the game gains is tried without being listed here.
const SavedFiles& Saved() {
  // Made once, by a whole tour that ends with Quit, and kept for all the tests. The files are read
  // back only after that, so they are what a finished game leaves on the device.
  static const SavedFiles files = [] {
    Trial trial{0};
    trial.player.host.assets.patches[kRemoteFile] = kRemoteValues.dump();
    trial.ExpectToPlay();
    trial.player.Quit();
    Storage& storage = *trial.player.host.storage;
    return SavedFiles{storage.Read(Preferences::kFileName).value(), storage.Read(Installation::kFileName).value()};
  }();
  return files;
}

json EveryPreference() {
  json preferences = json::parse(Saved().preferences);
  // The 0 is a placeholder: AllSetTo and MadeOdd use only the keys and put in values of their own.
  for (const char* key : kOnlyReadKeys) preferences[key] = 0;
  return preferences;
}

// One value can hide another, as "ShowRate" does "NumberReload", so half of them are left out.
json MadeOdd(const json& object, Random& random) {
  // Starts empty, so a key that is passed over is missing altogether rather than left with its
  // sound value.
  json odd = json::object();
  for (const auto& member : object.items()) {
    if (random.Int(0, 2) == 0) odd[member.key()] = random.Pick(OddValues());
  }
  return odd;
}

// Takes the object by value, so the shared constants that are passed in stay as they are.
json AllSetTo(json object, const json& value) {
  for (json& member : object) member = value;
  return object;
}

// Storage and remote file are both replaced before ExpectToPlay starts the game, so the launch
// itself already meets the odd values.
void PlayWith(Trial& trial, const json& preferences, const json& remoteValues) {
  trial.player.host.storage->Replace(Preferences::kFileName, preferences.dump());
  trial.player.host.assets.patches[kRemoteFile] = remoteValues.dump();
  trial.ExpectToPlay();
}

// Saved() plays a trial of its own when first called. Doing that before any test starts keeps it
// from happening in the middle of another trial.
class SavedDataTest : public testing::Test {
 protected:
  // Only one game can run at a time.
  static void SetUpTestSuite() { Saved(); }
};

// The other tests spoil the keys that the tour has saved. If the tour stopped reaching a feature,
// its key would drop out of them without a failure, so the expected ones are spelt out here.
TEST_F(SavedDataTest, TheTourReachesWhatUsesThePreferences) {
  const json preferences = json::parse(Saved().preferences);
  for (const char* key : {"GOLD",
                          "KEY",
                          "DataEquipSkinELECTRIC_RACKET",
                          "CurrentRewardEndGame",
                          "ProcessReceiveEndGame",
                          "NumberWatchDailyVideo",
                          "FreeSpin",
                          "NumberWatchVideoSpin",
                          "TimeSpinFreeWheel",
                          "TimeLoginSpinVideo",
                          "SoundSetting",
                          "MusicSetting",
                          "FlashSetting",
                          "FlashScreenSetting",
                          "VibrationSetting",
                          "NumberPlay",
                          "TutorialVAPE",
                          "TutorialSPECIAL_GUN",
                          "ShakeTutorialGUN",
                          "ShakeTutorialLIGHT_SABER",
                          "NumberReload",
                          "showRate",
                          "TryFreeTank",
                          "TryFreeJuice",
                          "DataUseGirl",
                          "showGDPR"}) {
    EXPECT_TRUE(preferences.contains(key)) << key;
  }
}

TEST_F(SavedDataTest, OneOddValueUnderEveryKey) {
  RunTrials(3, [](Trial& trial) {
    // Successive seeds go through the odd values in order and start over at the end.
    const json& value = OddValues()[static_cast<size_t>(trial.seed) % OddValues().size()];
    PlayWith(trial, AllSetTo(EveryPreference(), value), AllSetTo(kRemoteValues, value));
  });
}

TEST_F(SavedDataTest, MixedOddValues) {
  RunTrials(2, [](Trial& trial) {
    // Drawn before the call, not inside it: C++ leaves the order of arguments open, and both draws
    // advance the same random numbers, so a seed could otherwise mean different values with
    // another compiler.
    const json preferences = MadeOdd(EveryPreference(), trial.random);
    PlayWith(trial, preferences, MadeOdd(kRemoteValues, trial.random));
  });
}

TEST_F(SavedDataTest, SpoiltFiles) {
  RunTrials(2, [](Trial& trial) {
    // Even seeds damage raw bytes, odd ones keep the files valid JSON. All three files are spoilt
    // in the same trial.
    const auto spoil = trial.seed % 2 == 0 ? SpoilBytes : SpoilJson;
    HeadlessHost& host = trial.player.host;
    host.storage->Replace(Preferences::kFileName, spoil(Saved().preferences, trial.random).bytes);
    host.storage->Replace(Installation::kFileName, spoil(Saved().installation, trial.random).bytes);
    host.assets.patches[kRemoteFile] = spoil(kRemoteValues.dump(), trial.random).bytes;
    trial.ExpectToPlay();
  });
}

TEST(OutsizedSavedData, IsSetAsideAndPlayStartsFromTheDefaults) {
  namespace fs = std::filesystem;
  // mkdtemp writes the final name over the X's, so it needs a string that it may change.
  std::string pattern = fs::temp_directory_path() / "halcyra-XXXXXX";
  const fs::path folder = mkdtemp(pattern.data());
  // Valid JSON that the game would otherwise take, and spend seconds on at every launch.
  const std::string padding(Storage::kMaxFileBytes, ' ');
  // Spaces after the object keep the JSON valid and bring the file over the limit by the length of
  // the object. The stream is a temporary, so the file is closed before the game starts.
  std::ofstream(folder / Preferences::kFileName) << R"({"GOLD": 999})" << padding;
  std::ofstream(folder / Installation::kFileName) << R"({"analyticsId": "a", "attributionId": "b"})" << padding;
  // The line break is the one byte that takes this file over the limit.
  std::ofstream(folder / "analytics.jsonl") << padding << '\n';
  {
    // The player lives in a block of its own, so the game is gone before its files are looked at
    // and the folder is deleted.
    Drive::Player player{{.dataFolder = folder}};
    player.Launch();
    player.Wait(2);
    EXPECT_EQ(Prefs().GetInt("GOLD"), 0);
    // The saved id "b" is one character long, so a length of 32 shows that a new one was made.
    EXPECT_THAT(Services::Current().attribution.DeviceId(), testing::SizeIs(32));
  }
  for (const char* name : {Preferences::kFileName, Installation::kFileName, "analytics.jsonl"}) {
    // A new one is written as soon as there is something to write.
    EXPECT_TRUE(!fs::exists(folder / name) || fs::file_size(folder / name) < Storage::kMaxFileBytes) << name;
    // The outsized file is kept whole under a new name. file_size throws if it does not exist,
    // which fails the test as well.
    EXPECT_GT(fs::file_size(folder / (std::string(name) + ".damaged")), Storage::kMaxFileBytes) << name;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Halcyra
