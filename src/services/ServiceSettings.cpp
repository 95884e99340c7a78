/*
 * Reads the settings of the outside services from one data file into a plain struct, with a group
 * each for mediation and banners and the rest at the top level.
 */
#include "services/ServiceSettings.h"

#include "engine/assets/DataFile.h"

namespace Halcyra {

ServiceSettings ServiceSettings::Load() {
  const DataFile file = DataFile::Load(kAssetPath);
  const DataValue root = file.Root();
  const DataValue mediation = root["mediation"];
  const DataValue banners = root["bannerNetwork"];
  // Designated initialisers have to follow the order in which the struct declares its fields. Each
  // key is spelled like its field, but the two are matched only here, so a changed key needs the
  // same change in the data file.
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
          .adUnitId_Tier_1 = banners["adUnitId_Tier_1"].String(),
          .adUnitId_Tier_2 = banners["adUnitId_Tier_2"].String(),
          .adUnitId_Tier_3 = banners["adUnitId_Tier_3"].String(),
          .adTest = banners["adTest"].String(),
      },
      .attributionDeveloperKey = root["attributionDeveloperKey"].String(),
      .remoteConfigSource = root["remoteConfigSource"].String(),
      .publisherServer = root["publisherServer"].String(),
  };
}

}  // namespace Halcyra
