// One row of a strip. Pressing it applies its entry: at once, or after a video while it shows the ad badge.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {

class Button;
class Image;
class ShopGameplay;
struct Sprite;

class ItemSkinGameplay final : public Component {
 public:
  Handle<Image> icon;
  Handle<Image> imgBG;
  Handle<Image> iconAds;
  Handle<Button> btnGet;
  // The row's ground with and without the badge.
  const Sprite* spriteOn = nullptr;
  const Sprite* spriteOff = nullptr;

  void InitSkin(ShopGameplay& strip, TypeEquipment type, int id);
  void InitBG(ShopGameplay& strip, int id);
  void InitTank(ShopGameplay& strip, int id);
  void InitJuice(ShopGameplay& strip, int id);

  void CheckUnlockSkin();
  void CheckUnlockCustom(std::string_view customKind);
  // A locked tank or juice has no badge until the one free try of its kind has been used.
  void CheckShowAdCustom();
  static bool IsPlayerUsedTryFree(std::string_view key);

  void OnClickBtnGet();

 protected:
  void OnWake() override;

 private:
  void Fill(ShopGameplay& strip, int id, const Sprite* sprite);
  void SetIconSkin(const Sprite* sprite);
  void SetShowIconAd(bool state);
  bool IsCustomLocked(std::string_view customKind) const;
  // `videoEnding` completes the video's placement.
  void Offer(std::string_view event, std::string_view interstitial, const std::string& videoEnding,
             void (ItemSkinGameplay::*apply)());

  void OnRewardedBtnGetSkin();
  void OnRewardedBtnBG();
  void OnRewardedBtnTank();
  void OnRewardedBtnJuice();
  void OwnCustom(std::string_view customKind, std::string_view tryFreeKey);
  void SetUsedTryFree(std::string_view key);

  Handle<ShopGameplay> shopGameplay;
  // A skin's row is none of these.
  bool isBg = false;
  bool isTank = false;
  bool isJuice = false;
  int equipmentId = 0;
  TypeEquipment typeEquipment = TypeEquipment::GUN;
  bool mustShowAdToGetReward = false;
};

}  // namespace Halcyra
