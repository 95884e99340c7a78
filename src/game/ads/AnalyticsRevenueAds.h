// Reports what ads earn. A text without a value is left out of every report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/AnalyticsService.h"

namespace Halcyra {

enum class AdFormat { interstitial, video_rewarded, banner };

// One paid impression.
struct ImpressionData {
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::optional<std::string> Placement;
  double Revenue = 0;  // In US dollars.
  std::optional<std::string> AdFormat;
};

namespace AnalyticsRevenueAds {

// Learns the attribution service's device id at once, and the analytics service's instance id when it comes.
void Init();
const std::optional<std::string>& AppsflyerID();
const std::optional<std::string>& FirebaseID();
void GetAnalyticsInstanceId(AnalyticsService::IdCompletion completion);

// Sends an impression to both services: first analytics, then attribution.
void SendEvent(const ImpressionData& data);
void SendEventRealtime(const ImpressionData& data);
void SendEventRevenueAF(const ImpressionData& data);
void SendRevAOA(double rev);
void SendEventServer(const ImpressionData& data, AdFormat type);

// Adds up a format's small revenues, and reports their sum once it is large enough or old enough.
void SendEventThreshold(const ImpressionData& data, AdFormat type);
float GetRevenueCache(AdFormat type);
void SetRevenueCache(AdFormat type, float rev);
std::string GetTimeLogin(AdFormat type);
void SetTimeLogin(AdFormat type, std::string time);
// Whether `maxDays` have passed since the midnight that began that date. A text that is no date counts as long ago.
bool CheckConditionDay(std::string_view stringTimeCheck, int maxDays);

}  // namespace AnalyticsRevenueAds
}  // namespace Halcyra
