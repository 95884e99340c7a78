// The outside services, as the game reaches them: `Services::Current().consent.CanRequestAds()`.
// Include the header of each one that you call. Unless that header says otherwise, a service answers on the main
// thread, and never inside the call that asked.
#pragma once

#include "engine/core/Ambient.h"

namespace Halcyra {

class AnalyticsService;
class AttributionService;
class BannerNetwork;
class ConsentService;
class CrashReports;
class MediationService;
class PublisherServer;
class RemoteConfigService;
class ReviewService;
struct ServiceSettings;

struct Services {
  const ServiceSettings& settings;
  AnalyticsService& analytics;
  AttributionService& attribution;
  BannerNetwork& bannerNetwork;
  ConsentService& consent;
  CrashReports& crashReports;
  MediationService& mediation;
  PublisherServer& publisherServer;
  RemoteConfigService& remoteConfig;
  ReviewService& review;

  static const Services& Current();
};

// Makes a set of services the current one for as long as it exists. It owns none of them.
class ServiceBinding final : public Ambient<ServiceBinding> {
 public:
  const Services services;

  explicit ServiceBinding(const Services& services) : services(services) {}
};

inline const Services& Services::Current() { return ServiceBinding::Current().services; }

}  // namespace Halcyra
