/*
 * Defines what the game reports for attribution: named events and ad revenue, both with text pairs
 * for further details.
 */
#pragma once

#include <string>
#include <string_view>

#include "services/TextPairs.h"

namespace Halcyra {

// Which of the game's two ad services earned a revenue.
enum class MediationNetwork { Mediation, BannerNetwork };

struct AdRevenueRecord {
  std::string monetizingNetwork;
  // A record that doesn't set it counts as Mediation, so revenue from the banner network has to
  // say so.
  MediationNetwork mediationNetwork = MediationNetwork::Mediation;
  std::string currency;
  double revenue = 0;
  TextPairs pairs;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual std::string DeviceId() const = 0;
  virtual void SendEvent(std::string_view name, const TextPairs& pairs) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace Halcyra
