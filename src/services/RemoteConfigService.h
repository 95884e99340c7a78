// Values are fetched first and activated afterwards; only active ones, and the defaults, can be read.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace Halcyra {

using ConfigValues = std::map<std::string, std::string, std::less<>>;

enum class FetchEnd { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::None;
  DateTime fetchTime;  // Of the latest values that came.
  DateTime throttledUntil;
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(ConfigValues defaults, Action completion) = 0;
  // Values fetched less than `cacheSeconds` ago are served again without a new request.
  virtual void Fetch(double cacheSeconds, Callback<FetchEnd> completion) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(Action completion) = 0;
  // The text stays valid until the next activation.
  virtual std::optional<std::string_view> Find(std::string_view key) const = 0;
};

}  // namespace Halcyra
