/*
 * Ties a card to one companion by her index and passes a tap on its button to the shop as a
 * choice. A tap does not change the card's look itself: that waits for a call to SetStateView.
 * Init must come before the first tap, since it sets the shop.
 */
#include "game/screens/shops/ItemGirl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/shops/ShopGirl.h"

namespace Halcyra::UI::Shop {

void ItemGirl::Init(ShopGirl& shop, int id) {
  shopGirl = shop;
  itemId = id;
  // An id outside the catalogue makes at() throw.
  icon->sprite = shop.dataShopGirl.girlData.at(id).icon;
}

void ItemGirl::OnClickBtnUse() {
  Analytics::LogEventByName(Helper::analytics_change_girl);
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowInterstitial(Helper::inter_change_girl);
  shopGirl->SetUseItem(itemId);
}

void ItemGirl::SetStateView(bool state) {
  const size_t look = state ? 1 : 0;
  imgBg->sprite = spriteBackgrounds.at(look);
  imgBtnUse->sprite = spriteButton.at(look);
  txtBtnUse->text = state ? used : use;
}

void ItemGirl::OnWake() { btnUse->clicked.Add(this, &ItemGirl::OnClickBtnUse); }

}  // namespace Halcyra::UI::Shop
