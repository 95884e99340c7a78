#include "services/ServiceSettings.h"

#include "engine/assets/DataFile.h"

namespace Halcyra {

ServiceSettings ServiceSettings::Load() {
  const DataFile file = DataFile::Load(kAssetPath);
  const DataValue root = file.Root();
  const DataValue mediation = root["mediation"];
  const DataValue banners = root["bannerNetwork"];
  return {
      .packageId = root["packageId"].String(),
      .mediation{
          .sdkKey = mediation["sdkKey"].String(),
          .appOpenAdUnitId = mediation["appOpenAdUnitId"].String(),
          .interstitialAdUnitId = mediation["interstitialAdUnitId"].String(),
          .rewardedAdUnitId = mediation["rewardedAdUnitId"].String(),
          .bannerAdUnitId = mediation["bannerAdUnitId"].String(),
          .mRecAdUnitId = mediation["mRecAdUnitId"].String(),
      },
      .bannerNetwork{
          .appId = banners["appId"].String(),
          .adUnitIdTier1 = banners["adUnitIdTier1"].String(),
          .adUnitIdTier2 = banners["adUnitIdTier2"].String(),
          .adUnitIdTier3 = banners["adUnitIdTier3"].String(),
          .adTest = banners["adTest"].String(),
      },
      .attributionDeveloperKey = root["attributionDeveloperKey"].String(),
      .remoteConfigSource = root["remoteConfigSource"].String(),
      .publisherServer = root["publisherServer"].String(),
  };
}

}  // namespace Halcyra
