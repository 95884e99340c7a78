/*
 * Fills one strip row with a skin, background, tank or juice and carries out a press on it. The
 * Init call fixes the row's kind, id and badge, and a press later uses the kind to pick the
 * analytics event, the ad placement and the reward method. Offer runs that method through a
 * rewarded video or right after an interstitial. The reward method hands the id to the strip and,
 * except for a background, records ownership and refreshes the badge.
 */
#include "game/play/strips/ItemSkinGameplay.h"

#include <string>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/Analytics.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/UIGameplay.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra {
namespace {

constexpr const char* kTryFreeTankKey = "TryFreeTank";
constexpr const char* kTryFreeJuiceKey = "TryFreeJuice";

}  // namespace

void ItemSkinGameplay::OnWake() { btnGet->clicked.Add(this, &ItemSkinGameplay::OnClickBtnGet); }

void ItemSkinGameplay::Fill(ShopGameplay& strip, int id, const Sprite* sprite) {
  shopGameplay = strip;
  equipmentId = id;
  SetIconSkin(sprite);
}

void ItemSkinGameplay::SetIconSkin(const Sprite* sprite) { icon->sprite = sprite; }

void ItemSkinGameplay::InitSkin(ShopGameplay& strip, TypeEquipment type, int id) {
  typeEquipment = type;
  Fill(strip, id, strip.dataTextureSkin->GetIcon(type, id));
  // Looks up ownership by typeEquipment and equipmentId, so both must be set by now.
  CheckUnlockSkin();
}

void ItemSkinGameplay::InitBG(ShopGameplay& strip, int id) {
  // The Init methods set their kind flag and clear none, so a row should keep the kind it was
  // first given.
  isBg = true;
  Fill(strip, id, strip.dataTextureSkin->backgroundIcon.at(id));
  // No ownership is looked up for a background, so its row starts without the badge.
  SetShowIconAd(false);
}

void ItemSkinGameplay::InitTank(ShopGameplay& strip, int id) {
  isTank = true;
  Fill(strip, id, strip.dataTextureSkin->vapeTankIcon.at(id));
  CheckShowAdCustom();
}

void ItemSkinGameplay::InitJuice(ShopGameplay& strip, int id) {
  isJuice = true;
  Fill(strip, id, strip.dataTextureSkin->vapeJuiceIcon.at(id));
  CheckShowAdCustom();
}

// The flag changes together with the badge and the ground, so what the row shows matches what
// Offer does on a press.
void ItemSkinGameplay::SetShowIconAd(bool state) {
  mustShowAdToGetReward = state;
  iconAds->Owner().SetActive(state);
  imgBG->sprite = state ? spriteOn : spriteOff;
}

void ItemSkinGameplay::CheckUnlockSkin() {
  SetShowIconAd(!PlayerDataManager::Instance()->GetUnlockSkin(typeEquipment, equipmentId));
}

bool ItemSkinGameplay::IsCustomLocked(std::string_view customKind) const {
  return !PlayerDataManager::Instance()->GetUnlockCustom(customKind, equipmentId);
}

void ItemSkinGameplay::CheckUnlockCustom(std::string_view customKind) { SetShowIconAd(IsCustomLocked(customKind)); }

void ItemSkinGameplay::CheckShowAdCustom() {
  if (isTank) {
    // A tank that is not owned shows no badge while TryFreeTank is 0 and shows one once it is 1.
    // An owned tank has none either way.
    SetShowIconAd(IsCustomLocked(Helper::VapeTankKey) && IsPlayerUsedTryFree(kTryFreeTankKey));
  } else if (isJuice) {
    SetShowIconAd(IsCustomLocked(Helper::VapeJuiceKey) && IsPlayerUsedTryFree(kTryFreeJuiceKey));
  } else {
    CheckUnlockSkin();
  }
}

bool ItemSkinGameplay::IsPlayerUsedTryFree(std::string_view key) { return Prefs().GetInt(key) != 0; }

void ItemSkinGameplay::OnClickBtnGet() {
  SoundManager::Instance()->PlaySoundButton();
  if (isTank) {
    Offer("analyticsShopGamePlayTank", Helper::inter_change_tank, Helper::VapeTankKey,
          &ItemSkinGameplay::OnRewardedBtnTank);
  } else if (isBg) {
    Offer("analyticsShopGamePlayBG", Helper::inter_change_bg, {}, &ItemSkinGameplay::OnRewardedBtnBG);
  } else if (isJuice) {
    Offer("analyticsShopGamePlayJuice", Helper::inter_change_juice, Helper::VapeJuiceKey,
          &ItemSkinGameplay::OnRewardedBtnJuice);
  } else {
    // The type's text ends the event name, the interstitial name and the video placement, so a
    // change to ToString changes all three.
    const std::string item = ToString(typeEquipment);
    Offer(Helper::analytics_shop_gameplay + item, Helper::inter_change_skin + ("_" + item), item,
          &ItemSkinGameplay::OnRewardedBtnGetSkin);
  }
}

// The video receives `apply` as a callback, while the other branch calls it as soon as
// ShowInterstitial returns, without looking at any result.
void ItemSkinGameplay::Offer(std::string_view event, std::string_view interstitial, const std::string& videoEnding,
                             void (ItemSkinGameplay::*apply)()) {
  Analytics::LogEventByName(event);
  if (mustShowAdToGetReward) {
    HalcyraAdManager::ShowAdsReward({this, apply}, Helper::reward_shop_ingame_ + videoEnding);
  } else {
    HalcyraAdManager::ShowInterstitial(interstitial);
    (this->*apply)();
  }
}

void ItemSkinGameplay::OnRewardedBtnGetSkin() {
  shopGameplay->UpdateNewSkin(equipmentId);
  PlayerDataManager::Instance()->SetUnlockSkin(typeEquipment, equipmentId);
  // Must follow SetUnlockSkin, because the badge is worked out from the recorded ownership.
  CheckUnlockSkin();
  shopGameplay->uiGameplay->shopCharacterCorrespon->ReloadLayout(typeEquipment);
  SoundManager::Instance()->PlaySoundReward();
}

void ItemSkinGameplay::OnRewardedBtnBG() {
  shopGameplay->UpdateNewBG(equipmentId);
  SoundManager::Instance()->PlaySoundReward();
}

void ItemSkinGameplay::OnRewardedBtnTank() {
  shopGameplay->UpdateNewTank(equipmentId);
  OwnCustom(Helper::VapeTankKey, kTryFreeTankKey);
}

void ItemSkinGameplay::OnRewardedBtnJuice() {
  shopGameplay->UpdateNewJuice(equipmentId);
  OwnCustom(Helper::VapeJuiceKey, kTryFreeJuiceKey);
}

void ItemSkinGameplay::OwnCustom(std::string_view customKind, std::string_view tryFreeKey) {
  PlayerDataManager::Instance()->SetUnlockCustom(customKind, equipmentId);
  CheckUnlockCustom(customKind);
  SoundManager::Instance()->PlaySoundReward();
  SetUsedTryFree(tryFreeKey);
}

// The flag is stored first because the strip then makes its rows read it again. This is how a free
// try used on one row puts the badge on the locked rows beside it.
void ItemSkinGameplay::SetUsedTryFree(std::string_view key) {
  Prefs().SetInt(key, 1);
  shopGameplay->CheckAllShowAdCustom();
}

}  // namespace Halcyra
