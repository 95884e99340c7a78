/*
 * Gives each card one offer, chosen from the saved unlock and the skin's unlock type, and carries
 * it out when tapped. A tap arrives as the button's index in listBtnBehavior, so that list must
 * keep the order of TypeButtonBehavior. Unlocks, equipped skins and video counts are written
 * through the shop's IDataSkin, after which ReloadLayout brings the views up to date.
 */
#include "game/screens/shops/ItemSkinShop.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra::UI::Shop {
namespace {

constexpr int kRaisedOrder = 3;

}  // namespace

// A card may be filled in while its shop is still hidden, before it has woken.
void ItemSkinShop::WireButtons() {
  // Whichever of Init and OnWake comes first does the wiring. A second pass would make each tap
  // act twice.
  if (std::exchange(isAwakeCalled, true)) return;
  for (int i = 0; i < static_cast<int>(listBtnBehavior.size()); ++i) {
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    listBtnBehavior.at(i)->clicked.Add(this, [this, i] { OnClickBtnBehaviour(i); });
  }
}

void ItemSkinShop::Init(const DataShop& data, ShopCharacter& shop, TypeEquipment typeEquip) {
  WireButtons();
  dataShop = data;
  shopCharacter = shop;
  playerData = &shop.DataSkin();
  typeEquipment = typeEquip;

  const PlayerDataManager& saved = *PlayerDataManager::Instance();
  const bool isUnlocked = saved.GetUnlockSkin(typeEquipment, data.idSkin);
  const auto offer = static_cast<size_t>(isUnlocked ? TypeButtonBehavior::USE : OfferWhileLocked());
  // A locked video skin gives offer 2, so only button 2 is active. NONE is 5, which matches no
  // button in a list of five and hides them all.
  for (size_t i = 0; i < listBtnBehavior.size(); ++i) listBtnBehavior.at(i)->Owner().SetActive(i == offer);

  txtCoin->text = std::to_string(data.numberCoinUnlock);
  txtVideo->text = fmt::format("{}/{}", saved.GetVideoSkinCount(typeEquipment, data.idSkin), data.numberVideoUnlock);
  icon->sprite = shop.DataTextureSkin().GetIcon(typeEquipment, data.idSkin);
  imgBtnUse->sprite = spriteButton.at(isUnlocked ? 1 : 0);
  SetStateView(isUnlocked);
}

IDataSkin& ItemSkinShop::PlayerData() const {
  // The pointer stays null until Init, so an early use throws or stops here instead of
  // dereferencing it.
  Require(playerData != nullptr, "a card was used before it was filled in");
  return *playerData;
}

TypeButtonBehavior ItemSkinShop::OfferWhileLocked() const {
  // The unlock types are flags and may be combined, so the order of these tests is the priority: a
  // skin with both VIDEO and COIN is offered for videos.
  if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::VIDEO)) return TypeButtonBehavior::UNLOCK_BY_VIDEO;
  if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::SPIN)) return TypeButtonBehavior::SPIN;
  if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::COIN)) return TypeButtonBehavior::UNLOCK_BY_COIN;
  return TypeButtonBehavior::NONE;
}

void ItemSkinShop::OnClickBtnBehaviour(int idBehaviour) {
  SoundManager::Instance()->PlaySoundButton();
  switch (static_cast<TypeButtonBehavior>(idBehaviour)) {
    case TypeButtonBehavior::SPIN:
      shopCharacter->OnBackPressed();
      Hub().OpenLuckyWheel();
      break;
    case TypeButtonBehavior::UNLOCK_BY_COIN:
      UnlockByCoin();
      break;
    case TypeButtonBehavior::UNLOCK_BY_VIDEO:
      // Nothing is counted at the tap. Progress is made only when OnRewardedVideo is called back.
      HalcyraAdManager::ShowAdsReward({this, &ItemSkinShop::OnRewardedVideo},
                                      fmt::format(Helper::video_shop_general, ToString(typeEquipment)));
      break;
    case TypeButtonBehavior::REMOVE:
      PlayerData().SetIdEquipSkin(typeEquipment, kNoSkin);
      shopCharacter->ReloadLayout(typeEquipment);
      break;
    case TypeButtonBehavior::USE:
      Use();
      break;
    default:
      Log::Error("Hello");
  }
}

void ItemSkinShop::UnlockByCoin() {
  Profile& wallet = GameManager::Instance()->Profile();
  // Gold equal to the price is enough: 500 buys a skin that costs 500. A refusal returns before
  // anything is saved or charged.
  if (wallet.GetGold() < dataShop.numberCoinUnlock) {
    shopCharacter->NotifyNotEnoughGold(Owner());
    return;
  }
  PlayerData().SetUnlockSkin(typeEquipment, dataShop.idSkin);
  wallet.AddGold(-dataShop.numberCoinUnlock, std::string("shop_skin_") + ToString(typeEquipment));
  // Comes after the unlock is saved, so that the refreshed cards can show it.
  shopCharacter->ReloadLayout(typeEquipment);
}

void ItemSkinShop::Use() {
  PlayerData().SetIdEquipSkin(typeEquipment, dataShop.idSkin);
  // The choice is saved before this refresh, and the refresh is done before play starts.
  OnClickBtnView();
  Hub().StartGame(typeEquipment);
}

void ItemSkinShop::OnRewardedVideo() {
  // Starts from the saved count: with 2 saved and 3 needed, this video makes 3 and unlocks the
  // skin. The sum stops at the largest int instead of overflowing.
  const int watched = SaturatingAdd(PlayerData().GetVideoSkinCount(typeEquipment, dataShop.idSkin), 1);
  if (watched >= dataShop.numberVideoUnlock) PlayerData().SetUnlockSkin(typeEquipment, dataShop.idSkin);
  PlayerData().SetVideoSkinCount(typeEquipment, dataShop.idSkin, watched);
  shopCharacter->ReloadLayout(typeEquipment);
}

void ItemSkinShop::OnClickBtnView() {
  shopCharacter->ReloadLayout(typeEquipment);
  SetStateView(true);
}

void ItemSkinShop::SetTutorial(bool state) {
  // The handle doubles as the raised flag, so a repeated call neither adds a second layer nor
  // destroys one that is absent. Nothing here resets it, so the test relies on it reading as empty
  // once the layer is destroyed.
  if (state == static_cast<bool>(canvasSorting)) return;
  if (state) {
    canvasSorting = Owner().Add<SortingLayer>(kRaisedOrder);
    graphicRaycaster = Owner().Add<TouchReceiver>();
  } else {
    graphicRaycaster->DestroyNow();
    canvasSorting->DestroyNow();
  }
}

void ItemSkinShop::SetStateView(bool state) { ImgBg->sprite = spriteBackgrounds.at(state ? 1 : 0); }

}  // namespace Halcyra::UI::Shop
