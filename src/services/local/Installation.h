#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "services/RemoteConfigService.h"
#include "services/local/LocalFile.h"

namespace Halcyra {

// What the local services remember between runs. Whoever changes it saves it.
class Installation final {
 public:
  struct Fetched {
    std::string source;
    DateTime time;
    ConfigValues values;
  };

  static constexpr const char* kFileName = "installation.json";

  // Both are random, and drawn on the first launch.
  std::string analyticsId;
  std::string attributionId;
  std::optional<bool> hasConsented;
  std::optional<Fetched> fetchedConfig;
  ConfigValues activeConfig;

  Installation();

  void Save();

 private:
  bool Load();

  LocalFile file{kFileName};
};

}  // namespace Halcyra
