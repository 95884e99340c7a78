// How the local services behave, and what they are seen to do. A host that scripts them owns one and passes it to
// each run's App. The services read it at every request, so it may change at any time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "services/AnalyticsService.h"
#include "services/RemoteConfigService.h"

namespace Halcyra {

enum class AdKind { AppOpen, Interstitial, Rewarded, Banner, Rectangle, Collapsible };

inline constexpr std::array<std::string_view, 6> kAdKindNames{"app-open", "interstitial", "rewarded",
                                                              "banner",   "rectangle",    "collapsible"};

constexpr std::string_view ToString(AdKind kind) { return kAdKindNames.at(static_cast<size_t>(kind)); }

// With NoShow a load succeeds, and its ad fails to display.
enum class AdSupply { Fill, NoFill, NoShow };

// Only Ask shows the form and remembers its answer.
enum class ConsentAnswer { Granted, Refused, Error, Ask };

struct ServiceConditions {
  ConsentAnswer consent = ConsentAnswer::Granted;
  std::array<AdSupply, kAdKindNames.size()> adSupply{};  // By AdKind.
  // If there are any, they stand in for the remote configuration's source. Its cache still applies.
  ConfigValues remoteValues;
  std::optional<DependencyStatus> dependencyStatus = DependencyStatus::Available;
  // A frame waits for the workers that it starts, so that a run can be repeated exactly.
  bool waitsForWorkers = true;

  // The kind; "load", "show", "hide", "close" or "reward"; and the placement, which may be empty.
  Event<AdKind, std::string_view, std::string_view> adEvent;
  // The event's name, and its parameters as a JSON object. An ad-revenue record is named "revenue".
  Event<std::string_view, std::string_view> analyticsEvent;
  Event<std::string_view, std::string_view> attributionEvent;

  AdSupply& SupplyOf(AdKind kind) { return adSupply.at(static_cast<size_t>(kind)); }
};

}  // namespace Halcyra
