/*
 * Turns a paid impression into reports for the analytics service, the attribution service and the
 * publisher's server. Init gathers two ids into run-local state, and the server's form carries
 * them along with the impression. The threshold path works differently: for each format it keeps a
 * running sum and a date in the preferences, and sends one event when either is far enough along.
 * Optional texts pass through WithValues on their way into a report.
 */
#include "game/ads/AnalyticsRevenueAds.h"

#include <fmt/core.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "game/ads/ZephonConfig.h"
#include "game/ads/ZephonRemoteConfig.h"
#include "services/AttributionService.h"
#include "services/PublisherServer.h"
#include "services/Services.h"

namespace Halcyra::AnalyticsRevenueAds {
namespace {

constexpr const char* kAdPlatform = "applovin";
constexpr const char* kCurrency = "USD";
constexpr const char* kServerPath = "/api/firebase_analystic";
// Indexed by the value of AdFormat, so the order must match the enum: video_rewarded is 1 and
// gives the key "revenueAdvideo_rewarded". The names are part of stored keys, so renaming one
// abandons the sum and the date saved under it.
constexpr std::array kFormatNames{"interstitial", "video_rewarded", "banner"};
constexpr int kDefaultMaxDays = 1;
constexpr float kDefaultMinRevenue = 1;

// Both are empty before Init. The analytics id may come later still, and a server report sent
// until then goes without its firebase_id.
struct Ids {
  std::optional<std::string> attribution;
  std::optional<std::string> analytics;
};

std::string KeyFor(std::string prefix, AdFormat type) { return prefix += kFormatNames.at(static_cast<size_t>(type)); }
std::string RevenueKey(AdFormat type) { return KeyFor("revenueAd", type); }
std::string StampKey(AdFormat type) { return KeyFor("time_login_check_rev", type); }

// Keeps the given order. A plain text converts to an optional that has a value, so fixed fields
// pass through and only the truly optional ones can drop out.
TextPairs WithValues(std::initializer_list<std::pair<const char*, std::optional<std::string>>> pairs) {
  TextPairs present;
  for (const auto& [name, value] : pairs) {
    if (value) present.emplace_back(name, *value);
  }
  return present;
}

// The amount is passed apart from the impression because the threshold event reports a sum, not
// this impression's own revenue.
void LogImpression(std::string_view event, const ImpressionData& data, double value) {
  std::vector<AnalyticsParameter> parameters{{"ad_platform", kAdPlatform},
                                             {"ad_source", data.NetworkName},
                                             {"ad_unit_name", data.AdUnitIdentifier},
                                             {"currency", kCurrency},
                                             {"value", value}};
  for (const auto& [name, text] :
       WithValues({{"placement", data.Placement}, {"country_code", data.CountryCode}, {"ad_format", data.AdFormat}})) {
    parameters.push_back({name, text});
  }
  Services::Current().analytics.LogEvent(event, parameters);
}

}  // namespace

void Init() {
  RunLocal<Ids>().attribution = Services::Current().attribution.DeviceId();
  // If the request yields no id, the stored one is left as it was.
  GetAnalyticsInstanceId([](const std::optional<std::string>& id) {
    if (id) {
      RunLocal<Ids>().analytics = id;
    } else {
      Log::Error("The analytics service gave no instance id.");
    }
  });
}

const std::optional<std::string>& AppsflyerID() { return RunLocal<Ids>().attribution; }

const std::optional<std::string>& FirebaseID() { return RunLocal<Ids>().analytics; }

void GetAnalyticsInstanceId(AnalyticsService::IdCompletion completion) {
  Services::Current().analytics.RequestInstanceId(std::move(completion));
}

void SendEvent(const ImpressionData& data) {
  SendEventRealtime(data);
  SendEventRevenueAF(data);
}

void SendEventRealtime(const ImpressionData& data) { LogImpression("ad_impression_zephon", data, data.Revenue); }

void SendEventRevenueAF(const ImpressionData& data) {
  Services::Current().attribution.LogAdRevenue(
      {data.NetworkName, MediationNetwork::Mediation, kCurrency, data.Revenue,
       WithValues({{"ad_unit", data.AdUnitIdentifier}, {"placement", data.Placement}, {"ad_type", data.AdFormat}})});
}

// There is no impression to describe here, so the report has just a fixed source name, the
// currency and the amount.
void SendRevAOA(double rev) {
  Services::Current().attribution.LogAdRevenue({"appopenads", MediationNetwork::BannerNetwork, kCurrency, rev});
}

void SendEventServer(const ImpressionData& data, AdFormat /*type*/) {
  // The "{}" format writes the shortest text that reads back as the same number, with a point
  // whatever the locale: 0.0125 becomes "0.0125".
  const TextPairs fields = WithValues({
      {"platform", "0"},
      {"packagename", ZephonConfig::package_name()},
      {"ad_platform", kAdPlatform},
      {"ad_source", data.NetworkName},
      {"ad_unit_name", data.AdUnitIdentifier},
      {"ad_format", data.AdFormat},
      {"currency", kCurrency},
      {"value", fmt::format("{}", data.Revenue)},
      {"appsflyer_id", AppsflyerID()},
      {"firebase_id", FirebaseID()},
  });
  // The outcome is only logged; nothing here sends a failed form again.
  Services::Current().publisherServer.PostForm(kServerPath, fields, [](const std::optional<ServiceError>& error) {
    Log::Info(error ? "SendAnalystic ex " + error->message : "SendAnalystic Done");
  });
}

// With the default minimum of 1 and a stamp from today, a cached 0.6 and a new 0.3 make 0.9, which
// is stored. A further 0.2 makes 1.1, which is sent as one event, and the cache returns to 0. That
// event names the network and unit of the last impression, though its value covers all three.
void SendEventThreshold(const ImpressionData& data, AdFormat type) {
  const double sum = GetRevenueCache(type) + data.Revenue;
  // A count of days or an amount below 0 would send every impression as surely as 0 does, yet mean nothing.
  const int maxDays = ZephonRemoteConfig::GetIntConfig("config_max_day_send_revenue", kDefaultMaxDays, 0);
  const float minimum = ZephonRemoteConfig::GetFloatConfig("min_value_revenue", kDefaultMinRevenue, 0);
  // Returning here leaves the stamp alone, so small revenues do not put off the day on which the
  // sum is sent.
  if (!CheckConditionDay(GetTimeLogin(type), maxDays) && sum < minimum) {
    SetRevenueCache(type, static_cast<float>(sum));
    return;
  }
  LogImpression("ad_impression_threshold", data, sum);
  SetRevenueCache(type, 0);
  SetTimeLogin(type, DateTime::Now().ToString());
}

float GetRevenueCache(AdFormat type) { return Prefs().GetFloat(RevenueKey(type)); }

void SetRevenueCache(AdFormat type, float rev) { Prefs().SetFloat(RevenueKey(type), rev); }

// With no stamp saved this answers with the present moment and does not store it, so the age is
// then counted from today's midnight.
std::string GetTimeLogin(AdFormat type) { return Prefs().GetString(StampKey(type), DateTime::Now().ToString()); }

void SetTimeLogin(AdFormat type, std::string time) { Prefs().SetString(StampKey(type), std::move(time)); }

// For a stamp of 23:50 and a maxDays of 1, the answer is already true at 00:10 the next day: 24
// hours and 10 minutes have passed since the stamp's midnight.
bool CheckConditionDay(std::string_view stringTimeCheck, int maxDays) {
  // Tested before parsing, because a text that fails to parse gives true.
  if (stringTimeCheck.empty()) return false;
  const std::optional<DateTime> stamp = DateTime::Parse(stringTimeCheck);
  return !stamp || (DateTime::Now() - stamp->Midnight()) / kSecondsPerDay >= maxDays;
}

}  // namespace Halcyra::AnalyticsRevenueAds
