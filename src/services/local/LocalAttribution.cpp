/*
 * Writes attribution events and ad revenue to one journal. Both paths meet in `Record`, which
 * merges the caller's pairs into the details and lets the conditions' event hear the result.
 */
#include "services/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace Halcyra {

void LocalAttribution::SendEvent(std::string_view name, const TextPairs& pairs) {
  Record(name, nlohmann::ordered_json::object(), pairs);
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
  const bool isMediated = record.mediationNetwork == MediationNetwork::Mediation;
  Record("revenue",
         {{"monetizing_network", record.monetizingNetwork},
          {"mediation_network", isMediated ? "mediation" : "banner_network"},
          {"currency", record.currency},
          {"revenue", record.revenue}},
         record.pairs);
}

void LocalAttribution::Record(std::string_view name, nlohmann::ordered_json details, const TextPairs& pairs) {
  // The pairs come last, so one named "currency" would replace the currency taken from the revenue
  // record. Their values are stored as JSON strings, while the revenue stays as given.
  for (const auto& [key, value] : pairs) details[key] = value;
  journal.Append(name, details, context.conditions.attributionEvent);
}

}  // namespace Halcyra
