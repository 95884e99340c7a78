// One item's skin shop, which is also the road into play.
#pragma once

#include "game/core/DataShopSkin.h"
#include "game/foundation/UICanvas.h"

namespace Halcyra {

class IDataSkin;
class OpacityGroup;
class UIGameplay;
struct DataTextureSkin;

namespace UI::Shop {

class ShopContent;

class ShopCharacter final : public UICanvas {
 public:
  Handle<ShopContent> contents;
  DataShopSkin dataShopSkin;
  Handle<OpacityGroup> notEnoughGold;
  // The same item's play screen, whose skin strip follows this shop.
  Handle<UIGameplay> uiGameplayCorrespon;

  // Builds the cards. Both arguments must last as long as the shop.
  void Configure(IDataSkin& skinData, const Halcyra::DataTextureSkin& catalogue);
  // Both throw before Configure.
  IDataSkin& DataSkin() const;
  const Halcyra::DataTextureSkin& DataTextureSkin() const;

  // Brings the cards and the play screen's skin strip up to date. A shop that was never configured has neither.
  void ReloadLayout(TypeEquipment typeEquipment);
  void NotifyNotEnoughGold(SceneObject& trans);

  void Show(bool isShown, bool isHideMain = true) override;
  void OnExitShop();
  void OnBackPressed() override;

 private:
  bool IsConfigured() const { return dataSkin != nullptr; }
  void ShowTutorial(bool isPending);
  Routine LockScrolling();

  IDataSkin* dataSkin = nullptr;
  const Halcyra::DataTextureSkin* dataTextureSkin = nullptr;
};

}  // namespace UI::Shop
}  // namespace Halcyra
