// The content of every item, as lists indexed by the ids that the player's data holds. An item has as many skins as
// icons, and its other lists run parallel to them.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Template.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

class Box;
class Gun;
class Racket;
class Saber;
class Tank;
class Vape;
struct Sprite;

struct DataTextureSkin {
  using Sprites = std::vector<const Sprite*>;

  Sprites racketIcon;
  std::vector<Template<Racket>> racketPrefab;
  Sprites gunIcon;
  std::vector<Template<Gun>> gunPrefab;
  Sprites saberIcon;
  std::vector<Template<Saber>> saberPrefab;
  Sprites gunSpecialIcon;
  std::vector<Template<Gun>> gunSpecialPrefab;
  Sprites vapeIcon;
  std::vector<Template<Vape>> vapePrefab;
  // The body that replaces the present one when the skin changes during play.
  std::vector<Template<Box>> vapeBoxPrefab;
  Sprites vapeTankIcon;
  std::vector<Template<Tank>> vapeTankPrefab;
  Sprites vapeJuiceIcon;
  std::vector<Color> vapeJuiceColor;
  // A tank puts a random one on.
  std::vector<ObjectTemplate> vapeTipPrefab;
  Sprites backgroundIcon;
  Sprites backgroundList;

  // Both throw std::out_of_range for an unknown item or id.
  const Sprites& GetIcons(TypeEquipment typeEquipment) const;
  const Sprite* GetIcon(TypeEquipment typeEquipment, int id) const;
};

}  // namespace Halcyra
