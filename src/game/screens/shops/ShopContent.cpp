/*
 * Fills a list of skin cards from shop data, reusing the cards of earlier fills and making only
 * those that are short. SetShopCharacter has to come before the first fill, which dereferences its
 * handle for each card.
 */
#include "game/screens/shops/ShopContent.h"

#include "game/screens/shops/ItemSkinShop.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra::UI::Shop {

void ShopContent::SetShopCharacter(Shop::ShopCharacter& shop) { shopCharacter = shop; }

void ShopContent::InitContent(const std::vector<DataShop>& listData, bool isRestPosTab) {
  if (isRestPosTab) Reset();
  // With 3 cards kept and 5 entries, this adds Item_3 and Item_4.
  while (itemSkins.size() < listData.size()) {
    ItemSkinShop& card = itemSkinShopPrefab.Instantiate(&*rectTransParent);
    card.Owner().name = "Item_" + std::to_string(itemSkins.size());
    itemSkins.emplace_back(card);
  }
  for (size_t i = 0; i < listData.size(); ++i) itemSkins.at(i)->Init(listData.at(i), *shopCharacter, typeEquipment);
}

void ShopContent::GetItem0ForTutorial(bool state) {
  if (!itemSkins.empty()) itemSkins.front()->SetTutorial(state);
}

}  // namespace Halcyra::UI::Shop
