/*
 * Names the kinds of ad a caller can ask for, the outcomes of a rewarded request and the ad
 * formats.
 */
#pragma once

namespace Halcyra {

// INTERSTITIAL_REWARD and MRECAD have the same value, so a switch treats them as one and cannot
// list both.
struct AdEnums {
  enum class ShowType {
    NO_AD = 0,
    INTERSTITIAL = 1,
    INTERSTITIAL_REWARD = 4,
    VIDEO_REWARD = 2,
    BANNER = 3,
    MRECAD = 4
  };
};

enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };

// The ad formats as bits.
enum class TypeAdsMax { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

}  // namespace Halcyra
