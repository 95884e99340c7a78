/*
 * Finds an item's cards and returns them by reference, valid while this object lives; a missing
 * entry ends in Fail.
 */
#include "game/core/DataShopSkin.h"

#include "engine/core/Errors.h"

namespace Halcyra {

const std::vector<DataShop>& DataShopSkin::GetDataShop(TypeEquipment typeEquipment) const {
  const auto found = dataShop.find(typeEquipment);
  if (found == dataShop.end()) {
    Fail("Value of type " + ToString(typeEquipment) + " has not been assigned to DataShopSkin");
  }
  return found->second;
}

}  // namespace Halcyra
