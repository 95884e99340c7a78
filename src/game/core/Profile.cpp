/*
 * Reads and changes the gold and key counts through PlayerDataManager, keeping no copy of its own.
 * The new count is stored before actionUITop is raised, so a listener that reads the balance then
 * finds the change already made.
 */
#include "game/core/Profile.h"

#include "engine/core/Numbers.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra {

int Profile::GetGold() const { return PlayerDataManager::Instance()->GetGold(); }

// Kept on purpose: nothing stops the wallet from going below zero.
void Profile::AddGold(int goldBonus, std::string_view /*analytic*/) {
  PlayerDataManager& store = *PlayerDataManager::Instance();
  store.SetGold(SaturatingAdd(store.GetGold(), goldBonus));
  store.actionUITop.Raise(TypeItem::Coin);
}

int Profile::GetKey() const { return PlayerDataManager::Instance()->GetKey(); }

void Profile::AddKey(int amount, std::string_view /*analytic*/) {
  PlayerDataManager& store = *PlayerDataManager::Instance();
  store.SetKey(SaturatingAdd(store.GetKey(), amount));
  if (amount == 1) store.actionUITop.Raise(TypeItem::Key);
}

}  // namespace Halcyra
