// A skin shop's list of cards. Cards are made as they are first needed, and kept.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/core/DataShopSkin.h"

namespace Halcyra::UI::Shop {

class ItemSkinShop;
class ShopCharacter;

class ShopContent final : public Component {
 public:
  Template<ItemSkinShop> itemSkinShopPrefab;
  // The scrolled content.
  Handle<SceneObject> rectTransParent;
  TypeEquipment typeEquipment = TypeEquipment::GUN;

  Handle<Shop::ShopCharacter> ShopCharacter() const { return shopCharacter; }
  void SetShopCharacter(Shop::ShopCharacter& shop);

  void InitContent(const std::vector<DataShop>& listData, bool isRestPosTab = true);
  // Scrolls back to the start.
  void Reset() { rectTransParent->SetAnchoredY(0); }
  // Raises or lowers the first card, if there is one.
  void GetItem0ForTutorial(bool state);

 private:
  Handle<Shop::ShopCharacter> shopCharacter;
  std::vector<Handle<ItemSkinShop>> itemSkins;
};

}  // namespace Halcyra::UI::Shop
