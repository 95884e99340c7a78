/*
 * Keeps one constant record per item, so that the lobby tile and the shop take the same name,
 * title and accent from one place. The builders take a record by reference and use its item to
 * look up icons in the catalogue.
 */
#pragma once

#include "content/kit/Theme.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra::Content {

// What an item's lobby tile and shop have in common.
struct ItemStyle {
  TypeEquipment item;
  // Names the shop's object; the tile's button gets it with "btn" in front, as btnShopGun.
  const char* shopName;
  const char* title;
  const char* tile;
  Color accent;
};

inline constexpr ItemStyle kGunStyle{TypeEquipment::GUN, "ShopGun", "Guns", "tile_gun", Theme::kGunAccent};
inline constexpr ItemStyle kSpecialGunStyle{TypeEquipment::SPECIAL_GUN, "ShopSpecialGun", "Special Guns",
                                            "tile_special", Theme::kSpecialGunAccent};
inline constexpr ItemStyle kSaberStyle{TypeEquipment::LIGHT_SABER, "ShopSaber", "Sabers", "tile_saber",
                                       Theme::kSaberAccent};
inline constexpr ItemStyle kVapeStyle{TypeEquipment::VAPE, "ShopVape", "Vapes", "tile_vape", Theme::kVapeAccent};
inline constexpr ItemStyle kRacketStyle{TypeEquipment::ELECTRIC_RACKET, "ShopRacket", "Rackets", "tile_racket",
                                        Theme::kRacketAccent};

}  // namespace Halcyra::Content
