/*
 * Serves typed values from two tables of text: the remote service's, which stays closed until
 * initialisation has succeeded, and a local one in the run's state, filled from a preference or by
 * OnLoadConfig. A getter looks its key up as optional text, parses it, and falls back to the
 * caller's default if either step yields nothing. RemoteConfigFirebaseInit opens the remote side
 * through a callback, and FetchData asks for fresh values, which FetchComplete activates.
 */
#include "game/ads/ZephonRemoteConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "game/ads/GameService.h"
#include "services/Services.h"

namespace Halcyra::ZephonRemoteConfig {
namespace {

using MaybeText = std::optional<std::string_view>;

constexpr double kCacheSeconds = 3 * 60 * 60;
constexpr const char* kCachedConfigKey = "CONFIG_CACHED";
constexpr std::array kTrueWords{"1", "true", "t", "yes", "y", "on"};
constexpr std::array kFalseWords{"0", "false", "f", "no", "n", "off", ""};

struct State {
  bool isInit = false;
  bool initSuccess = false;
  ConfigValues playfabConfig;
};

RemoteConfigService& Service() { return Services::Current().remoteConfig; }

// The gate for the remote getters: before the callback in RemoteConfigFirebaseInit has run, the
// service is not asked at all.
MaybeText FindRemote(std::string_view key) { return InitSuccess() ? Service().Find(key) : std::nullopt; }

// The view points into the table's own string, so it must be parsed or copied before OnLoadConfig
// replaces the table.
MaybeText FindLocal(std::string_view key) {
  const ConfigValues& values = RunLocal<State>().playfabConfig;
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : MaybeText(found->second);
}

std::optional<int> AsInt(MaybeText text) { return text ? ParseInt(*text) : std::nullopt; }

// The text is parsed as a double first, so that a number beyond float's range, such as 1e39, can
// be refused; converting it would be undefined behaviour.
std::optional<float> AsFloat(MaybeText text) {
  const std::optional<double> number = text ? ParseDouble(*text) : std::nullopt;
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

// The words are in lower case; the text may be in any.
bool IsOneOf(std::string_view text, const auto& words) {
  const auto isSameLetter = [](char letter, char lower) {
    return (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) == lower;
  };
  // With both ends given, std::equal also compares the lengths, so "tr" does not pass for "true".
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), isSameLetter);
  });
}

void ReadCachedConfig() {
  const std::string cached = Prefs().GetString(kCachedConfigKey);
  if (cached.empty()) return;
  try {
    // The conversion throws on anything but an object of strings, null included.
    RunLocal<State>().playfabConfig = nlohmann::json::parse(cached).get<ConfigValues>();
  } catch (const nlohmann::json::exception& error) {
    // The assignment comes after parsing and conversion, so a failure in either leaves the table
    // as it was.
    Log::Error(error.what());
  }
}

const char* Describe(FetchEnd end) {
  if (end == FetchEnd::Canceled) return "Fetch canceled.";
  return end == FetchEnd::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

// Its failures reach the host even once the game has switched the log off, as it does when the main scene starts:
// a server that does not answer is given up long after that.
void FetchComplete(FetchEnd end) {
  // Raised for every outcome, so it tells that the fetch has ended, not that values came.
  if (const auto service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
  if (end == FetchEnd::Completed) {
    DebugLog(Describe(end));
  } else {
    Log::Failure(Describe(end));
  }

  const FetchInfo info = Service().LastFetch();
  if (info.status == FetchStatus::Success) {
    // The callback may run after this function has returned, so it takes a copy of the time
    // instead of a reference to the local info.
    Service().Activate([time = info.fetchTime] {
      DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).", time.ToString()));
    });
  } else if (info.status == FetchStatus::Pending) {
    DebugLog("Latest Fetch call still pending.");
  } else if (info.failure == FetchFailure::Throttled) {
    Log::Failure("Fetch throttled until " + info.throttledUntil.ToString());
  } else if (info.failure == FetchFailure::Error) {
    Log::Failure("Fetch failed for unknown reason");
  }
}

}  // namespace

int GetIntConfig(std::string_view key, int defaultValue) { return AsInt(FindRemote(key)).value_or(defaultValue); }

float GetFloatConfig(std::string_view key, float defaultValue) {
  return AsFloat(FindRemote(key)).value_or(defaultValue);
}

// The limit is tested on the final value. With a default of 30 and a least of 1, a remote 0 gives
// 30 and a remote 45 gives 45. The default itself is not held to the limit.
int GetIntConfig(std::string_view key, int defaultValue, int least) {
  const int value = GetIntConfig(key, defaultValue);
  return value >= least ? value : defaultValue;
}

float GetFloatConfig(std::string_view key, float defaultValue, float least) {
  const float value = GetFloatConfig(key, defaultValue);
  // A NaN fails this comparison too, and so ends in the default.
  return value >= least ? value : defaultValue;
}

bool GetBoolConfig(std::string_view key, bool defaultValue) {
  const MaybeText text = FindRemote(key);
  if (text && IsOneOf(*text, kTrueWords)) return true;
  if (text && IsOneOf(*text, kFalseWords)) return false;
  // Reached without a value and also for text in neither list, such as "2".
  return defaultValue;
}

std::string GetStringConfig(std::string_view key, std::string_view defaultValue) {
  return std::string(FindRemote(key).value_or(defaultValue));
}

void RemoteConfigFirebaseInit() {
  // The exchange sets the flag and tests its old value in one step, so a second call stops here
  // even while the first one's callback is still due.
  if (std::exchange(RunLocal<State>().isInit, true)) return;
  Service().SetDefaults({}, [] {
    DebugLog("RemoteConfig configured and ready!");
    RunLocal<State>().initSuccess = true;
  });
  // The local table does not depend on the callback above, so it can serve values before the
  // remote side is ready.
  ReadCachedConfig();
}

bool InitSuccess() { return RunLocal<State>().initSuccess; }

void FetchData() {
  DebugLog("Fetching data...");
  Service().Fetch(kCacheSeconds, &FetchComplete);
}

int PlayfabIntConfig(std::string_view key, int defaultValue) { return AsInt(FindLocal(key)).value_or(defaultValue); }

float PlayfabFloatConfig(std::string_view key, float defaultValue) {
  return AsFloat(FindLocal(key)).value_or(defaultValue);
}

// Stricter than GetBoolConfig: the text must be a number. "1" is true, "0" and "7" are false, and
// "yes" gives the default.
bool PlayfabBoolConfig(std::string_view key, bool defaultValue) {
  const std::optional<int> number = AsInt(FindLocal(key));
  return number ? *number == 1 : defaultValue;
}

std::string PlayfabStringConfig(std::string_view key, std::string_view defaultValue) {
  return std::string(FindLocal(key).value_or(defaultValue));
}

// No data keeps the present table. Data replaces it whole, so keys that are only in the old one
// are gone.
void OnLoadConfig(std::optional<ConfigValues> data) {
  if (!data) return;
  // Must come before the move below, which empties the data. The replace handler keeps invalid
  // UTF-8 from throwing, as it would with the library's default.
  DebugLog(nlohmann::json(*data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  RunLocal<State>().playfabConfig = std::move(*data);
}

void DebugLog(std::string_view line) { Log::Info(line); }

}  // namespace Halcyra::ZephonRemoteConfig
