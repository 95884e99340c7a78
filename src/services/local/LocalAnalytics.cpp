/*
 * Journals analytics events and marks the start of each visit. Requests for the instance id are
 * answered through the context's queue, while dependency checks go from that queue to a worker,
 * which calls the completion on its own thread where threads exist.
 */
#include "services/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace Halcyra {

// Its work has ended by the time it is gone. A browser has no threads, so there the work is done on the spot.
class LocalAnalytics::Worker final {
 public:
#ifdef __EMSCRIPTEN__
  explicit Worker(const LocalContext::Work& work) { work(); }
#else
  explicit Worker(const LocalContext::Work& work) : thread(work) {}
  // A `std::thread` that is still joinable when destroyed ends the program, so the join is
  // required.
  ~Worker() { thread.join(); }

 private:
  std::thread thread;
#endif
};

LocalAnalytics::LocalAnalytics(LocalContext& context) : context(context) {}

// Defined here because `Worker` is incomplete in the header, and the vector must be able to delete
// it.
LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::CheckDependencies(DependencyCompletion completion) {
  context.Post([this, completion = std::move(completion)] {
    // The status is copied before the thread starts, so the worker does not read the shared
    // conditions.
    workers.push_back(
        std::make_unique<Worker>([completion, status = context.conditions.dependencyStatus] { completion(status); }));
    // Clearing joins the threads, so the completion has returned before this queued work ends.
    if (context.conditions.waitsForWorkers) workers.clear();
  });
}

void LocalAnalytics::RequestInstanceId(IdCompletion completion) {
  context.Post([this, completion = std::move(completion)] { completion(context.installation.analyticsId); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!isCollecting) return;
  // Comes first, so that the visit's line precedes the event that began it.
  CountVisit();
  auto details = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // A repeated parameter name overwrites the earlier value.
    std::visit([&](const auto& value) { details[parameter.name] = value; }, parameter.value);
  }
  journal.Append(name, details, context.conditions.analyticsEvent);
}

void LocalAnalytics::CountVisit() {
  const DateTime now = DateTime::Now();
  // The pause is measured from the last event, not from the visit's start. With a timeout of 1800,
  // events at 0, 1700 and 3400 seconds make one visit, and another at 5200 begins a second.
  if (!lastActivity || now - *lastActivity >= idleTimeout) {
    journal.Append("visit", {{"instance_id", context.installation.analyticsId}});
  }
  lastActivity = now;
}

}  // namespace Halcyra
