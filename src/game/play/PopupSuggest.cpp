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

namespace Halcyra::UI {
namespace {

PlayerDataManager& Store() { return *PlayerDataManager::Instance(); }

}  // namespace

void PopupSuggest::OnStart() {
  btnClose->clicked.Add(this, &PopupSuggest::OnClickBtnClose);
  btnVideo->clicked.Add(this, &PopupSuggest::OnClickBtnVideo);
}

void PopupSuggest::Init(UIGameplay& uiGameplay, TypeEquipment type) {
  uiGamePlay = uiGameplay;
  typeEquipment = type;
  offer.reset();
  const DataTextureSkin& catalogue = Store().DataTextureSkin;
  if (type == TypeEquipment::GUN) {
    TryToOffer(Kind::Skin, "YOU HAVE\nA NEW GUN", catalogue.gunIcon, *imgIconGun);
  } else if (type == TypeEquipment::ELECTRIC_RACKET) {
    TryToOffer(Kind::Skin, "YOU HAVE\nA NEW ELECTRIC RACKET", catalogue.racketIcon, *imgIcon45);
  } else if (type == TypeEquipment::VAPE) {
    GetItemAndTypeVape();
  }
}

// Goes round the kinds from a random one, as far as the first that has something locked.
void PopupSuggest::GetItemAndTypeVape() {
  struct Shelf {
    Kind kind;
    const char* title;
    const DataTextureSkin::Sprites& icons;
  };
  const DataTextureSkin& catalogue = Store().DataTextureSkin;
  const std::array shelves{Shelf{Kind::Skin, "YOU HAVE\nA NEW VAPE", catalogue.vapeIcon},
                           Shelf{Kind::Tank, "YOU HAVE\nA NEW TANK", catalogue.vapeTankIcon},
                           Shelf{Kind::Juice, "YOU HAVE\nA NEW JUICE", catalogue.vapeJuiceIcon}};
  const size_t start = GameRandom().Index(shelves.size());
  for (size_t step = 0; step < shelves.size(); ++step) {
    const Shelf& shelf = shelves.at((start + step) % shelves.size());
    if (TryToOffer(shelf.kind, shelf.title, shelf.icons, *imgIconSmall)) return;
  }
}

bool PopupSuggest::TryToOffer(Kind kind, const char* title, const std::vector<const Sprite*>& icons, Image& frame) {
  textTitle->text = title;
  std::vector<int> listIdLock;
  for (int id = 0; id < static_cast<int>(icons.size()); ++id) {
    if (!IsOwned({kind, id})) listIdLock.push_back(id);
  }
  if (listIdLock.empty()) return false;
  offer = {kind, GameRandom().Pick(listIdLock)};
  SetIconSkin(frame, icons.at(offer->id));
  Show(true);
  return true;
}

bool PopupSuggest::IsOwned(Offer entry) const {
  if (entry.kind == Kind::Skin) return Store().GetUnlockSkin(typeEquipment, entry.id);
  return Store().GetUnlockCustom(entry.kind == Kind::Tank ? Helper::VapeTankKey : Helper::VapeJuiceKey, entry.id);
}

void PopupSuggest::SetIconSkin(Image& frame, const Sprite* icon) {
  for (const Handle<Image>& each : {imgIconSmall, imgIcon45, imgIconGun}) each->Owner().SetActive(each.Get() == &frame);
  frame.sprite = icon;
}

void PopupSuggest::OnClickBtnVideo() {
  HalcyraAdManager::ShowAdsReward({this, &PopupSuggest::OnRewardedVideo},
                                  std::string(Helper::reward_suggest_) + ToString(typeEquipment));
  SoundManager::Instance()->PlaySoundButton();
}

void PopupSuggest::OnClickBtnClose() {
  HalcyraAdManager::ShowInterstitial(Helper::inter_suggest);
  OnBackPressed();
  SoundManager::Instance()->PlaySoundButton();
}

void PopupSuggest::OnBackPressed() {
  UICanvas::OnBackPressed();
  if (uiGamePlay) uiGamePlay->isShowingSuggest = false;
}

void PopupSuggest::OnRewardedVideo() {
  if (offer) {
    if (offer->kind == Kind::Skin) {
      GrantSkin(offer->id);
    } else {
      GrantVapePart(*offer);
    }
    SoundManager::Instance()->PlaySoundReward();
  }
  OnBackPressed();
}

// The video can outlast play. The prize is then still saved, but there is no model to show it on.
void PopupSuggest::GrantSkin(int id) {
  Store().SetUnlockSkin(typeEquipment, id);
  uiGamePlay->shopCharacterCorrespon->ReloadLayout(typeEquipment);
  if (uiGamePlay->IsPlaying()) uiGamePlay->UpdateNewSkin(id);
}

void PopupSuggest::GrantVapePart(Offer part) {
  const bool isTank = part.kind == Kind::Tank;
  Store().SetUnlockCustom(isTank ? Helper::VapeTankKey : Helper::VapeJuiceKey, part.id);
  auto& vape = uiGamePlay->Owner().Get<UIGameplayVape>();
  if (vape.IsPlaying()) isTank ? vape.UpdateNewTank(part.id) : vape.UpdateNewJuice(part.id);
  (isTank ? vape.shopTank : vape.shopJuice)->CheckAllShowAdCustom();
}

}  // namespace Halcyra::UI
