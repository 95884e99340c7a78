/*
 * Builds the local services as one group of objects that share a context, and offers them to the
 * program through a binding. The public methods only forward to the full-screen ad and to the
 * mediation.
 */
#include "services/local/LocalServices.h"

#include "services/Services.h"
#include "services/local/HttpPublisherServer.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalBannerNetwork.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalCrashReports.h"
#include "services/local/LocalMediation.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalReview.h"
#include "services/local/TestAdScreen.h"

namespace Halcyra {

// The order of the members matters, as they are built from top to bottom and destroyed in reverse.
// The context comes before the services that take it, and the consent before the ads that ask it.
// The binding is last, so it is made when all that it refers to exists, and it goes first.
struct LocalServices::Providers {
  // The fallback conditions are declared above the context, so they are already built when it
  // receives them.
  explicit Providers(ServiceConditions* scripted) : context(scripted ? *scripted : playerConditions) {}

  ServiceConditions playerConditions{.consent = ConsentAnswer::Ask, .waitsForWorkers = false};
  LocalContext context;

  LocalAnalytics analytics{context};
  LocalAttribution attribution{context};
  LocalConsent consent{context};
  LocalCrashReports crashReports;
  HttpPublisherServer publisherServer{context};
  LocalRemoteConfig remoteConfig{context};
  LocalReview review{context};

  TestAdSource ads{context, consent};
  LocalBannerNetwork bannerNetwork{ads};
  LocalMediation mediation{ads};

  ServiceBinding binding{{
      .settings = context.settings,
      .analytics = analytics,
      .attribution = attribution,
      .bannerNetwork = bannerNetwork,
      .consent = consent,
      .crashReports = crashReports,
      .mediation = mediation,
      .publisherServer = publisherServer,
      .remoteConfig = remoteConfig,
      .review = review,
  }};
};

LocalServices::LocalServices(ServiceConditions* conditions) : providers(std::make_unique<Providers>(conditions)) {}

// Defined here because the unique_ptr needs the complete Providers type to delete it, and the
// header only declares that type.
LocalServices::~LocalServices() = default;

bool LocalServices::IsAdOnScreen() const { return providers->ads.screen.IsOpen(); }

bool LocalServices::IsAdPlaying() const { return providers->ads.screen.IsCountingDown(); }

void LocalServices::CloseAd() { providers->ads.screen.Close(); }

const std::string& LocalServices::MediationUserId() const { return providers->mediation.UserId(); }

}  // namespace Halcyra
