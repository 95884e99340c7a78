#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/core/Enumerations.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

// One card of a skin shop.
struct DataShop {
  int idSkin = 0;
  TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
  int numberVideoUnlock = 1;
  int numberCoinUnlock = 1000;
  int levelUnlock = 0;
};

// Each item's cards, in the order of its shop.
class DataShopSkin {
 public:
  using Cards = std::map<TypeEquipment, std::vector<DataShop>>;

  DataShopSkin() = default;
  explicit DataShopSkin(Cards cards) : dataShop(std::move(cards)) {}

  // Throws for an item that has no list.
  const std::vector<DataShop>& GetDataShop(TypeEquipment typeEquipment) const;

 private:
  Cards dataShop;
};

}  // namespace Halcyra
