/*
 * Fetches configuration values from scripted conditions, an address or an asset, and keeps them in
 * the installation. Fetch picks the source, and its paths meet in Finish, which records the
 * outcome in lastFetch and posts the completion. Fetched values stay apart from the active ones
 * until Activate copies them over. Find reads the active values first and the defaults after them.
 */
#include "services/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/AssetSource.h"
#include "engine/platform/Http.h"
#include "engine/platform/Storage.h"

namespace Halcyra {
namespace {

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 3600;
constexpr const char* kScriptedSource = "(scripted)";

// At 256 KiB an answer may take up to 2 MiB in the installation's file, and the build fails if
// that reaches the storage's limit.
static_assert(8 * LocalRemoteConfig::kMaxAnswerBytes < Storage::kMaxFileBytes);

bool IsAddress(std::string_view source) { return source.starts_with("http://") || source.starts_with("https://"); }

// Numbers and booleans count as their text. Other members are no values.
std::optional<ConfigValues> ParseValues(std::string_view text) {
  // With exceptions off, malformed text parses to a discarded value. That is no object either, so
  // it ends as a failure just as an array would.
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  ConfigValues values;
  for (const auto& member : json.items()) {
    const auto& value = member.value();
    if (value.is_string()) values[member.key()] = value.get<std::string>();
    // For example, {"a": 1, "b": true, "c": null} gives a the text "1" and b the text "true", and
    // leaves c out.
    if (value.is_number() || value.is_boolean()) values[member.key()] = value.dump();
  }
  return values;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(ConfigValues values, Action completion) {
  defaults = std::move(values);
  context.Post(std::move(completion));
}

void LocalRemoteConfig::Fetch(double cacheSeconds, Completion completion) {
  lastFetch.status = FetchStatus::Pending;
  const std::string source = Source();
  if (IsCached(cacheSeconds)) {
    // Nothing is stored anew here, so the reported fetch time remains that of the earlier fetch.
    Finish(FetchFailure::None, completion);
  } else if (source == kScriptedSource) {
    Keep(context.conditions.remoteValues, completion);
  } else if (IsAddress(source)) {
    // The answer may come after Fetch has returned, so the lambda holds its own copy of the
    // completion.
    const auto receive = [this, completion](const HttpResponse& response) { Receive(response, completion); };
    Platform::Current().http.Send({.url = source}, Callback<HttpResponse>(&context, receive));
  } else {
    std::string text;
    try {
      text = Platform::Current().assets.Read(source).value_or("");
    } catch (const std::runtime_error&) {
      // Something in the file's place fails the fetch, as a missing file does.
    }
    Keep(text.size() <= kMaxAnswerBytes ? ParseValues(text) : std::nullopt, completion);
  }
}

void LocalRemoteConfig::Activate(Action completion) {
  Installation& installation = context.installation;
  // Saving only on a difference spares a write when Activate is repeated. If nothing was ever
  // fetched, the active values stay.
  if (installation.fetchedConfig && installation.fetchedConfig->values != installation.activeConfig) {
    installation.activeConfig = installation.fetchedConfig->values;
    installation.Save();
  }
  context.Post(std::move(completion));
}

std::optional<std::string_view> LocalRemoteConfig::Find(std::string_view key) const {
  const ConfigValues& active = context.installation.activeConfig;
  // The returned view points into one of these two maps, so it must not be kept across an Activate
  // or SetDefaults that replaces the map.
  for (const ConfigValues* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return std::nullopt;
}

std::string LocalRemoteConfig::Source() const {
  return context.conditions.remoteValues.empty() ? context.settings.remoteConfigSource : kScriptedSource;
}

bool LocalRemoteConfig::IsCached(double cacheSeconds) const {
  const auto& fetched = context.installation.fetchedConfig;
  // Values kept from another source do not count, so switching between scripted and real values
  // takes effect at the next fetch.
  if (!fetched || fetched->source != Source()) return false;
  // A clock that was set back must not keep old values for longer.
  const double age = DateTime::Now() - fetched->time;
  // With cacheSeconds at 60, an age of 59 is still cached and an age of 60 is not. Zero forces a
  // new fetch.
  return age >= 0 && age < cacheSeconds;
}

void LocalRemoteConfig::Receive(const HttpResponse& response, const Completion& completion) {
  if (response.status == kTooManyRequests) {
    lastFetch.throttledUntil = {DateTime::Now().seconds + kThrottleSeconds};
    Finish(FetchFailure::Throttled, completion);
  } else {
    const bool isTaken = response.IsSuccess() && response.body.size() <= kMaxAnswerBytes;
    Keep(isTaken ? ParseValues(response.body) : std::nullopt, completion);
  }
}

void LocalRemoteConfig::Keep(std::optional<ConfigValues> values, const Completion& completion) {
  if (!values) {
    // A failure leaves the earlier fetched values, and the time of the last success, untouched.
    Finish(FetchFailure::Error, completion);
    return;
  }
  context.installation.fetchedConfig = Installation::Fetched{Source(), DateTime::Now(), std::move(*values)};
  context.installation.Save();
  Finish(FetchFailure::None, completion);
}

void LocalRemoteConfig::Finish(FetchFailure failure, const Completion& completion) {
  const bool isSuccess = failure == FetchFailure::None;
  lastFetch.status = isSuccess ? FetchStatus::Success : FetchStatus::Failure;
  lastFetch.failure = failure;
  // The dereference relies on the callers: Keep stores fetchedConfig before it reports success,
  // and IsCached has checked that it exists.
  if (isSuccess) lastFetch.fetchTime = context.installation.fetchedConfig->time;
  context.Post([completion, isSuccess] { completion(isSuccess ? FetchEnd::Completed : FetchEnd::Faulted); });
}

}  // namespace Halcyra
