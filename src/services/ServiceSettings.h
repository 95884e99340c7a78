// What belongs to the publisher's accounts, from assets/data/services.json. Never log a key.
#pragma once

#include <string>

namespace Halcyra {

struct ServiceSettings {
  struct Mediation {
    std::string sdkKey;
    std::string appOpenAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string mRecAdUnitId;
  };

  struct Banners {
    std::string appId;
    std::string adUnitId_Tier_1;
    std::string adUnitId_Tier_2;
    std::string adUnitId_Tier_3;
    std::string adTest;
  };

  static constexpr const char* kAssetPath = "data/services.json";

  std::string packageId;
  Mediation mediation;
  Banners bannerNetwork;
  std::string attributionDeveloperKey;
  std::string remoteConfigSource;  // An HTTP or HTTPS address, or a path inside assets/.
  std::string publisherServer;     // Scheme, host and port; empty if there is no server.

  // Throws if the file is missing or malformed.
  static ServiceSettings Load();
};

}  // namespace Halcyra
