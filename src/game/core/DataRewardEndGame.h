#pragma once

#include <vector>

#include "game/core/TypeEquipment.h"

namespace Halcyra {

// A skin that is earned by a number of wins or spins.
struct RewardEndGame {
  TypeEquipment Type = TypeEquipment::GUN;
  int Id = 0;
  int NumberWin = 0;
  // Given instead when the skin is already owned.
  int NumberCoinReplace = 0;
};

// The rewards that won games lead to, in order.
struct DataRewardEndGame {
  std::vector<RewardEndGame> Datas;
};

}  // namespace Halcyra
