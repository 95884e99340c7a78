/*
 * Connects a shop's cards to the skin data and textures passed to Configure, and sets the hub's
 * coin display, tutorial hand and scrolling as the shop opens and closes. Cards call back into it:
 * ReloadLayout after a change to the saved skins, NotifyNotEnoughGold after a refused purchase,
 * and OnBackPressed on the way to the wheel.
 */
#include "game/screens/shops/ShopCharacter.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTweens.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/UIGameplay.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"
#include "game/screens/shops/ShopContent.h"

namespace Halcyra::UI::Shop {
namespace {

constexpr float kNoticeSeconds = 1.5f;
constexpr float kNoticeFadeSeconds = 0.75f;
constexpr float kNoticeRise = 50;

}  // namespace

void ShopCharacter::Configure(IDataSkin& skinData, const Halcyra::DataTextureSkin& catalogue) {
  // Both pointers are set before the cards are built, since a card's Init asks for DataSkin and
  // DataTextureSkin, which throw until then.
  dataSkin = &skinData;
  dataTextureSkin = &catalogue;
  contents->SetShopCharacter(*this);
  contents->InitContent(dataShopSkin.GetDataShop(contents->typeEquipment));
}

IDataSkin& ShopCharacter::DataSkin() const {
  Require(IsConfigured(), "a shop was used before it was configured");
  return *dataSkin;
}

const DataTextureSkin& ShopCharacter::DataTextureSkin() const {
  Require(IsConfigured(), "a shop was used before it was configured");
  return *dataTextureSkin;
}

void ShopCharacter::ReloadLayout(TypeEquipment typeEquipment) {
  if (!IsConfigured()) return;
  contents->InitContent(dataShopSkin.GetDataShop(typeEquipment), false);
  uiGameplayCorrespon->shopSkin->ReloadLayoutForSkin(typeEquipment);
}

void ShopCharacter::NotifyNotEnoughGold(SceneObject& trans) {
  SceneObject& notice = notEnoughGold->Owner();
  // There is one notice for the whole shop, and it moves to whichever object is passed in, such as
  // the card that could not be bought.
  notice.SetParent(&trans);
  notice.SetLocalPosition(Vec3(0));
  notEnoughGold->alpha = 1;
  Tweens::Kill(*notEnoughGold);
  // The notice stays opaque for 1.5 - 0.75 = 0.75 seconds, then fades for 0.75, so it vanishes
  // just as its rise ends. Killing the old tweens lets a new refusal start this afresh.
  Tweens::Fade(*notEnoughGold, 0, kNoticeFadeSeconds).SetDelay(kNoticeSeconds - kNoticeFadeSeconds);
  Tweens::Kill(notice);
  Tweens::LocalY(notice, kNoticeRise, kNoticeSeconds).SetEase(Ease::OutSine);
}

void ShopCharacter::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  // Follows isShow, the state the base class holds after its own Show, and not the argument.
  Hub().imgCoinContent->SetActive(isShow);
  if (isShow) {
    ShowTutorial(UiController::IsTutorialPending());
  } else {
    // Hiding ends the tutorial for the first card only. The hand is switched off in OnBackPressed.
    contents->GetItem0ForTutorial(false);
  }
}

void ShopCharacter::ShowTutorial(bool isPending) {
  Hub().tutHand2->SetActive(isPending);
  contents->GetItem0ForTutorial(isPending);
  if (isPending) {
    StartRoutine(LockScrolling());
  } else {
    Hub().tutScrollRect->SetEnabled(true);
  }
}

Routine ShopCharacter::LockScrolling() {
  // Scrolling is left as it was for the rest of the frame that shows the shop, and locked in the
  // next.
  co_await WaitFrame{};
  Hub().tutScrollRect->SetEnabled(false);
}

void ShopCharacter::OnExitShop() {
  SoundManager::Instance()->PlaySoundButton();
  HalcyraAdManager::ShowInterstitial(Helper::inter_out_select);
  // The shop does not close here: leaving is handed to the loading panel as a callback.
  Hub().ShowLoadingPanel({this, &ShopCharacter::OnBackPressed});
}

void ShopCharacter::OnBackPressed() {
  UICanvas::OnBackPressed();
  Hub().UiMainLobby->ActiveMainLobby();
  Hub().tutHand2->SetActive(false);
  HalcyraAdManager::LoadBannerCollab();
}

}  // namespace Halcyra::UI::Shop
