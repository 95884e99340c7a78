/*
 * Keeps the random ids, the consent answer and the remote config in one JSON file. Construction
 * loads that file, or else draws new ids and saves them at once, so that the next run finds the
 * same ones. `Save` rewrites the whole file from the public fields.
 */
#include "services/local/Installation.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Clocks.h"

namespace Halcyra {
namespace {

// Each half is padded to 16 hex digits, so a small draw such as 5 does not shorten the id.
std::string DrawId() {
  Clocks& clocks = Platform::Current().clocks;
  const uint64_t high = clocks.RandomSeed();
  return fmt::format("{:016x}{:016x}", high, clocks.RandomSeed());
}

}  // namespace

Installation::Installation() {
  if (Load()) return;
  analyticsId = DrawId();
  attributionId = DrawId();
  Save();
}

// False makes the constructor draw both ids again, so it does not matter if one was already read
// when the other failed.
bool Installation::Load() {
  const auto text = file.Read();
  if (!text) return false;
  try {
    const auto saved = nlohmann::json::parse(*text);
    saved.at("analyticsId").get_to(analyticsId);
    saved.at("attributionId").get_to(attributionId);
    if (saved.contains("hasConsented")) hasConsented = saved["hasConsented"].get<bool>();
    if (saved.contains("fetchedConfig")) {
      const auto& fetched = saved["fetchedConfig"];
      fetchedConfig = Fetched{fetched.at("source").get<std::string>(), DateTime{fetched.at("time").get<double>()},
                              fetched.at("values").get<ConfigValues>()};
    }
    // Read last and assigned after the conversion, so a damaged file leaves it empty. The optional
    // fields may be set by then, which is why the handler resets them.
    activeConfig = saved.at("activeConfig").get<ConfigValues>();
    return true;
  } catch (const nlohmann::json::exception& error) {
    hasConsented.reset();
    fetchedConfig.reset();
    file.SetAside(error.what());
    return false;
  }
}

void Installation::Save() {
  nlohmann::json saved{{"analyticsId", analyticsId}, {"attributionId", attributionId}, {"activeConfig", activeConfig}};
  if (hasConsented) saved["hasConsented"] = *hasConsented;
  if (fetchedConfig) {
    saved["fetchedConfig"] = {
        {"source", fetchedConfig->source}, {"time", fetchedConfig->time.seconds}, {"values", fetchedConfig->values}};
  }
  // Invalid UTF-8 is written as a replacement character, where the default handler would throw.
  file.Write(saved.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace Halcyra
