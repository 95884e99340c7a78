/*
 * Declares the analytics service that writes to a local journal. Collection starts switched off,
 * and the idle timeout decides when a logged event also opens a new visit.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "services/AnalyticsService.h"
#include "services/local/Journal.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

// Writes events to a journal, once collection has been switched on.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(LocalContext& context);
  ~LocalAnalytics() override;

  void CheckDependencies(DependencyCompletion completion) override;
  // Events logged while this is off are dropped, not kept for later.
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void SetIdleTimeout(double seconds) override { idleTimeout = seconds; }
  void RequestInstanceId(IdCompletion completion) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  class Worker;

  void CountVisit();

  LocalContext& context;
  Journal journal{"analytics.jsonl"};
  // Finished workers stay here until the list is cleared or the service goes, since both join
  // them.
  std::vector<std::unique_ptr<Worker>> workers;
  // Empty until the first collected event, which therefore counts as a visit.
  std::optional<DateTime> lastActivity;
  // In seconds.
  double idleTimeout = kSecondsPerDay;
  bool isCollecting = false;
};

}  // namespace Halcyra
