// One card of a skin shop. It keeps no state of its own: Init works its look out from the saved data.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/DataShopSkin.h"

namespace Halcyra {

class Button;
class IDataSkin;
class Image;
class SortingLayer;
class Text;
class TouchReceiver;
struct Sprite;

namespace UI::Shop {

class ShopCharacter;

// The index of a card's button.
enum class TypeButtonBehavior { SPIN, UNLOCK_BY_COIN, UNLOCK_BY_VIDEO, REMOVE, USE, NONE };

class ItemSkinShop final : public Component {
 public:
  Handle<Image> ImgBg;
  Handle<Image> icon;
  std::vector<Handle<Button>> listBtnBehavior;
  Handle<Text> txtVideo;
  Handle<Text> txtCoin;
  // The locked look, then the unlocked one.
  std::array<const Sprite*, 2> spriteBackgrounds{};
  std::array<const Sprite*, 2> spriteButton{};
  Handle<Image> imgBtnUse;

  void Init(const DataShop& data, ShopCharacter& shop, TypeEquipment typeEquip);
  void OnClickBtnView();
  // The card itself is no button.
  void OnClickBtnGeneral() {}
  void OnClickBtnBehaviour(int idBehaviour);
  // A raised card is drawn above the rest of the screen, and still takes touches.
  void SetTutorial(bool state);
  void SetStateView(bool state);

 protected:
  void OnWake() override { WireButtons(); }

 private:
  void WireButtons();
  TypeButtonBehavior OfferWhileLocked() const;
  IDataSkin& PlayerData() const;
  void UnlockByCoin();
  void Use();
  void OnRewardedVideo();

  DataShop dataShop;
  Handle<ShopCharacter> shopCharacter;
  IDataSkin* playerData = nullptr;
  TypeEquipment typeEquipment = TypeEquipment::GUN;
  bool isAwakeCalled = false;
  Handle<SortingLayer> canvasSorting;
  Handle<TouchReceiver> graphicRaycaster;
};

}  // namespace UI::Shop
}  // namespace Halcyra
