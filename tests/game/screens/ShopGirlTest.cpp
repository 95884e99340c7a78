/*
 * Checks that choosing a girl in the shop shows her skeleton from the start of its loop in both
 * the shop and the lobby view.
 */
#include "engine/animation/SkeletonView.h"
#include "game/screens/shops/ShopGirl.h"
#include "support/GameTest.h"

namespace Halcyra::UI::Shop {
namespace {

using ShopGirlTest = GameTest;

TEST_F(ShopGirlTest, EveryCardStartsItsGirlAfreshInBothViewsEvenWhenSheIsAlreadyChosen) {
  LaunchToLobby();
  Play("tap btnShopGirl");
  const auto& shop = Get<ShopGirl>("uiShopGirl");
  // The second 3 chooses the same girl again. The wait lets her loop run well past 0.1 seconds, so
  // a smaller time proves a restart.
  for (const int id : {0, 1, 2, 3, 3}) {
    Play("wait 1.5 \n tap uiShopGirl/Item_" + std::to_string(id) + "/btnUse");
    for (const auto& view : {shop.girlSkeleton, shop.girlLobbySkeleton}) {
      EXPECT_EQ(view->GetSkeleton(), shop.dataShopGirl.girlData.at(id).dataSkeleton.get());
      EXPECT_LT(view->LoopTime(), 0.1f);
    }
  }
}

}  // namespace
}  // namespace Halcyra::UI::Shop
