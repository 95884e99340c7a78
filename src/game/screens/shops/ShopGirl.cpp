/*
 * Turns a card's index into the lobby's companion: the choice is checked, saved, presented in both
 * skeleton views and marked on the cards. Config takes the saved choice through the same path, so
 * startup and a tap behave alike. Leaving is split in two, with the loading panel between the exit
 * button and the return to the lobby.
 */
#include "game/screens/shops/ShopGirl.h"

#include "engine/animation/SkeletonView.h"
#include "engine/storage/Preferences.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"
#include "game/screens/shops/ItemGirl.h"

namespace Halcyra::UI::Shop {
namespace {

constexpr int kFirstRunGirl = 1;

}  // namespace

void ShopGirl::Config() {
  for (int id = 0; id < CardCount(); ++id) girlItems.at(id)->Init(*this, id);
  SetUseItem(Prefs().GetInt(Helper::DataUseGirl, kFirstRunGirl));
}

void ShopGirl::SetUseItem(int id) {
  currentItem = id >= 0 && id < CardCount() ? id : 0;  // Kept on purpose: an index out of range becomes 0.
  // Config comes through here too, so a saved index that has no card is overwritten with 0.
  Prefs().SetInt(Helper::DataUseGirl, currentItem);
  // The check above counts cards, not girls. With no girl for the index, both views keep what they
  // show.
  if (currentItem < static_cast<int>(dataShopGirl.girlData.size())) Present(dataShopGirl.girlData.at(currentItem));
  ReloadItemLayout(currentItem);
}

void ShopGirl::ReloadItemLayout(int id) {
  for (int card = 0; card < CardCount(); ++card) girlItems.at(card)->SetStateView(card == id);
}

void ShopGirl::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  Hub().imgCoinContent->SetActive(isShow);
}

void ShopGirl::OnExitShop() {
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowInterstitial(Helper::inter_out_shop_girl);
  // The panel gets OnBackPressed as a callback, so the shop is not closed here.
  Hub().ShowLoadingPanel({this, &ShopGirl::OnBackPressed});
}

void ShopGirl::OnBackPressed() {
  UICanvas::OnBackPressed();
  Hub().UiMainLobby->ActiveMainLobby();
}

void ShopGirl::Present(const Girl& girl) {
  for (const Handle<SkeletonView>& view : {girlSkeleton, girlLobbySkeleton}) {
    view->Owner().SetLocalScale(girl.scale);
    view->Owner().SetLocalPosition(Vec3(girl.offset, 0));
    view->SetSkeleton(girl.dataSkeleton);
  }
}

}  // namespace Halcyra::UI::Shop
