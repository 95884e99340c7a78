/*
 * Looks for something of the item in play that the player has not unlocked and, if there is any,
 * shows it with a button that earns it through a rewarded video. Init clears the last offer and
 * starts the search, TryToOffer picks an entry and opens the popup, and OnRewardedVideo grants it
 * and closes. The item, the kind and the id together name the entry, and the icon and the grant
 * both read them from the shared fields.
 */
#include "game/play/PopupSuggest.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/HalcyraAdManager.h"
#include "game/core/PlayerDataManager.h"
#include "game/core/SoundManager.h"
#include "game/foundation/Helper.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/vape/UIGameplayVape.h"
#include "game/screens/shops/ShopCharacter.h"

namespace Halcyra {
namespace {

PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

}  // namespace

void PopupSuggest::OnStart() {
  btnClose->clicked.Add(this, &PopupSuggest::OnClickBtnClose);
  btnVideo->clicked.Add(this, &PopupSuggest::OnClickBtnVideo);
}

// An offer left open goes first, so that a search that finds nothing leaves no popup for an entry it did not offer.
void PopupSuggest::Init(UIGameplay& uiGameplay, TypeEquipment type) {
  if (isShow) OnBackPressed();
  uiGamePlay = uiGameplay;
  typeEquipment = type;
  // Guns and rackets are searched for skins only, so this stands for them; the vape's search
  // overwrites it.
  typeOfVape = Kind::Skin;
  randomId = kNoOffer;
  GetItemGun();
}

void PopupSuggest::GetItemGun() {
  if (typeEquipment == TypeEquipment::GUN) {
    TryToOffer("YOU HAVE\nA NEW GUN");
  } else if (typeEquipment == TypeEquipment::ELECTRIC_RACKET) {
    TryToOffer("YOU HAVE\nA NEW ELECTRIC RACKET");
  } else if (typeEquipment == TypeEquipment::VAPE) {
    GetItemAndTypeVape();
  }
}

// Goes round the kinds from a random one, as far as the first that has something locked.
void PopupSuggest::GetItemAndTypeVape() {
  // In the order of Kind, because one index both picks the title and is cast to the kind.
  constexpr std::array kTitles{"YOU HAVE\nA NEW VAPE", "YOU HAVE\nA NEW TANK", "YOU HAVE\nA NEW JUICE"};
  const size_t startTypeOfVape = GameRandom().Index(kTitles.size());
  for (size_t step = 0; step < kTitles.size(); ++step) {
    // From a start of 2 the kinds tried are 2, then 3 % 3 = 0, then 4 % 3 = 1: juice, skin, tank.
    const size_t kind = (startTypeOfVape + step) % kTitles.size();
    typeOfVape = static_cast<Kind>(kind);
    if (TryToOffer(kTitles.at(kind))) return;
  }
}

// typeOfVape must be set before the call, since Icons and IsOwned go by it. Ids are positions in
// the icon list: with four icons, of which 0 and 2 are owned, the pick is between 1 and 3.
bool PopupSuggest::TryToOffer(const char* title) {
  textTitle->text = title;
  const auto numberSkin = static_cast<int>(Icons().size());
  std::vector<int> listIdLock;
  for (int id = 0; id < numberSkin; ++id) {
    if (!IsOwned(id)) listIdLock.push_back(id);
  }
  // The popup stays closed and randomId stays at kNoOffer. For the vape, false also sends the
  // search on to the next kind.
  if (listIdLock.empty()) return false;
  randomId = GameRandom().Pick(listIdLock);
  SetIconSkin();
  Show(true);
  return true;
}

const std::vector<const Sprite*>& PopupSuggest::Icons() const {
  const DataTextureSkin& catalogue = Store().DataTextureSkin;
  if (typeOfVape == Kind::Skin) return catalogue.GetIcons(typeEquipment);
  return typeOfVape == Kind::Tank ? catalogue.vapeTankIcon : catalogue.vapeJuiceIcon;
}

const char* PopupSuggest::VapePartKey() const {
  return typeOfVape == Kind::Tank ? Helper::VapeTankKey : Helper::VapeJuiceKey;
}

bool PopupSuggest::IsOwned(int id) const {
  return typeOfVape == Kind::Skin ? Store().GetUnlockSkin(typeEquipment, id)
                                  : Store().GetUnlockCustom(VapePartKey(), id);
}

void PopupSuggest::SetIconSkin() {
  // Only the frame that matches the item is switched on and given a sprite; the others are hidden,
  // as an earlier offer may have left one showing.
  const auto showFor = [this](TypeEquipment item, Image& frame) {
    frame.Owner().SetActive(item == typeEquipment);
    if (item == typeEquipment) frame.sprite = Icons().at(randomId);
  };
  showFor(TypeEquipment::VAPE, *imgIconSmall);
  showFor(TypeEquipment::ELECTRIC_RACKET, *imgIcon45);
  showFor(TypeEquipment::GUN, *imgIconGun);
}

void PopupSuggest::OnClickBtnVideo() {
  // The callback carries no id, so the prize is whatever the item, kind and id fields hold when it
  // runs.
  HalcyraAdManager::ShowAdsReward({this, &PopupSuggest::OnRewardedVideo},
                                  std::string(Helper::reward_suggest_) + ToString(typeEquipment));
  SoundManager::Instance()->PlaySoundButton();
}

void PopupSuggest::OnClickBtnClose() {
  HalcyraAdManager::ShowInterstitial(Helper::inter_suggest);
  OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

// The close button, the reward and an Init over an open offer all come through here, so the
// screen's flag is cleared each time.
void PopupSuggest::OnBackPressed() {
  UICanvas::OnBackPressed();
  if (uiGamePlay) uiGamePlay->isShowingSuggest = false;
}

void PopupSuggest::OnRewardedVideo() {
  if (randomId != kNoOffer) {
    typeOfVape == Kind::Skin ? GrantSkin() : GrantVapePart();
    SoundManager::Instance()->PlaySoundReward();
  }
  OnBackPressed();
}

// The video can outlast play. The prize is then still saved, but there is no model to show it on.
void PopupSuggest::GrantSkin() {
  // Saved before the shop reloads, so that the shop can already find the skin unlocked.
  Store().SetUnlockSkin(typeEquipment, randomId);
  uiGamePlay->shopCharacterCorrespon->ReloadLayout(typeEquipment);
  if (uiGamePlay->IsPlaying()) uiGamePlay->UpdateNewSkin(randomId);
}

void PopupSuggest::GrantVapePart() {
  Store().SetUnlockCustom(VapePartKey(), randomId);
  // Tank and juice are chosen only in the vape's search, so the screen here is expected to carry
  // this component.
  auto& uiGameplayVape = uiGamePlay->Owner().Get<UIGameplayVape>();
  if (typeOfVape == Kind::Tank) {
    if (uiGameplayVape.IsPlaying()) uiGameplayVape.UpdateNewTank(randomId);
    uiGameplayVape.shopTank->CheckAllShowAdCustom();
  } else {
    if (uiGameplayVape.IsPlaying()) uiGameplayVape.UpdateNewJuice(randomId);
    uiGameplayVape.shopJuice->CheckAllShowAdCustom();
  }
}

}  // namespace Halcyra
