/*
 * Picks an item's icon list, then the icon at an id in it.
 */
#include "game/core/DataTextureSkin.h"

namespace Halcyra {

const DataTextureSkin::Sprites& DataTextureSkin::GetIcons(TypeEquipment typeEquipment) const {
  switch (typeEquipment) {
    case TypeEquipment::GUN:
      return gunIcon;
    case TypeEquipment::ELECTRIC_RACKET:
      return racketIcon;
    case TypeEquipment::VAPE:
      return vapeIcon;
    case TypeEquipment::SPECIAL_GUN:
      return gunSpecialIcon;
    case TypeEquipment::LIGHT_SABER:
      return saberIcon;
  }
  FailUnknownItem("typeEquipment", typeEquipment);
}

const Sprite* DataTextureSkin::GetIcon(TypeEquipment typeEquipment, int id) const {
  // A negative id, such as kNoSkin, turns into a huge index here, so at() rejects it too.
  return GetIcons(typeEquipment).at(static_cast<size_t>(id));
}

}  // namespace Halcyra
