#pragma once

namespace Halcyra {

class PlayerDataManager;

namespace Content {

// Reads the wheel, the end-game rewards and the coin icons from data/rewards.json. The skins that they name must have
// been loaded.
void LoadRewards(PlayerDataManager& data);

}  // namespace Content
}  // namespace Halcyra
