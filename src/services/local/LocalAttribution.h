/*
 * Declares the attribution service that records to a local journal, under an id kept with the
 * installation.
 */
#pragma once

#include "services/AttributionService.h"
#include "services/local/Journal.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(LocalContext& context) : context(context) {}

  // Drawn apart from the analytics id, so the two do not match.
  std::string DeviceId() const override { return context.installation.attributionId; }
  void SendEvent(std::string_view name, const TextPairs& pairs) override;
  void LogAdRevenue(const AdRevenueRecord& record) override;

 private:
  // Takes `details` by value because it adds the pairs to them.
  void Record(std::string_view name, nlohmann::ordered_json details, const TextPairs& pairs);

  LocalContext& context;
  Journal journal{"attribution.jsonl"};
};

}  // namespace Halcyra
