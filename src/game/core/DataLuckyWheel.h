#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/core/DataRewardEndGame.h"
#include "game/core/Enumerations.h"

namespace Halcyra {

// One slot of the wheel.
struct DataRewardLuckyWheel {
  TypeGift Type = TypeGift::GOLD;
  // The vape skin of a PET slot.
  int IdType = 0;
  // The coins of a GOLD slot.
  int Amount = 0;
  // Given instead when the skin is already owned.
  int NumberCoinReplace = 0;

  // What a PET slot gives.
  RewardEndGame Skin() const {
    return {.Type = TypeEquipment::VAPE, .Id = IdType, .NumberCoinReplace = NumberCoinReplace};
  }
};

struct DataLuckyWheel {
  // Video spins a day.
  int NumberSpinDaily = 0;
  std::vector<DataRewardLuckyWheel> ListDataRewrds;
  // Milestones, by the number of video spins.
  std::vector<RewardEndGame> ListDataReceiveFrees;

  // Every slot is equally likely.
  int GetIdLuckyWheel() const { return static_cast<int>(GameRandom().Index(ListDataRewrds.size())); }
};

}  // namespace Halcyra
