// The picker of the lobby's companion. Every one of them can be chosen at any time.
#pragma once

#include <vector>

#include "game/foundation/UICanvas.h"
#include "game/screens/shops/DataGirl.h"

namespace Halcyra {

class SkeletonView;

namespace UI::Shop {

class ItemGirl;

class ShopGirl final : public UICanvas {
 public:
  Handle<SkeletonView> girlLobbySkeleton;
  Handle<SkeletonView> girlSkeleton;
  // Card i is for girl i, so there may not be more cards than girls.
  std::vector<Handle<ItemGirl>> girlItems;
  DataGirl dataShopGirl;

  // Fills the cards and shows the saved choice.
  void Config();
  // Saves the choice and shows it in both views. An index without a card chooses the first girl.
  void SetUseItem(int id);
  void ReloadItemLayout(int id);

  void Show(bool isShown, bool isHideMain = true) override;
  void OnExitShop();
  void OnBackPressed() override;

 private:
  int CardCount() const { return static_cast<int>(girlItems.size()); }
  void Present(const Girl& girl);

  int currentItem = 0;
};

}  // namespace UI::Shop
}  // namespace Halcyra
