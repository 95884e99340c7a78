#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace Halcyra {

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsService {
 public:
  // Gets no status if the check itself broke down.
  using DependencyCompletion = std::function<void(std::optional<DependencyStatus>)>;
  // Gets no id if the request failed.
  using IdCompletion = Callback<const std::optional<std::string>&>;

  virtual ~AnalyticsService() = default;

  // The completion may run on a worker thread, and must own whatever it touches.
  virtual void CheckDependencies(DependencyCompletion completion) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // How long the player may be idle before a new visit is counted.
  virtual void SetIdleTimeout(double seconds) = 0;
  virtual void RequestInstanceId(IdCompletion completion) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Halcyra
