// Remote values, read at each use. A getter answers the caller's default until the configuration is ready, for a key
// that it lacks, and for a value that is not of the type asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/RemoteConfigService.h"

namespace Halcyra::ZephonRemoteConfig {

int GetIntConfig(std::string_view key, int defaultValue);
float GetFloatConfig(std::string_view key, float defaultValue);
bool GetBoolConfig(std::string_view key, bool defaultValue);
std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
// For a number that makes sense only from `least` on: a smaller one is no more readable than a word.
int GetIntConfig(std::string_view key, int defaultValue, int least);
float GetFloatConfig(std::string_view key, float defaultValue, float least);

// Does its work once in a run.
void RemoteConfigFirebaseInit();
bool InitSuccess();
void FetchData();

// These read a second, local set of values, which comes from the preference "CONFIG_CACHED" or from OnLoadConfig.
int PlayfabIntConfig(std::string_view key, int defaultValue);
float PlayfabFloatConfig(std::string_view key, float defaultValue);
bool PlayfabBoolConfig(std::string_view key, bool defaultValue);
std::string PlayfabStringConfig(std::string_view key, std::string_view defaultValue);
void OnLoadConfig(std::optional<ConfigValues> data);

void DebugLog(std::string_view line);

}  // namespace Halcyra::ZephonRemoteConfig
