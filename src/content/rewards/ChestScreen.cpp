/*
 * Builds the hidden treasure screen: a prize at the top, a board of nine chests, and a footer with
 * the keys and the buttons. The static parts are laid out here once, while everything that changes
 * in play is handed to PopupChestKey and to the ItemChest on each tile. Only the footer is laid
 * out again while it is shown, by a component that follows which of its children are active.
 */
#include "content/kit/Bob.h"
#include "content/kit/PopIn.h"
#include "content/kit/Pulse.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/screens/rewards/ItemChest.h"
#include "game/screens/rewards/PopupChestKey.h"

namespace Halcyra::Content {
namespace {

using UI::PopupChestKey;

// As many chests as the first keys and those of both videos open.
constexpr int kChestsPerSide = 3;
constexpr Vec2 kTileSize{296, 280};
// From the middle of one tile to the next, which leaves gaps of 8 across and 4 down. Three tiles
// then take 904 by 848, and the rest of kBoardSize is the margin around them.
constexpr Vec2 kTileStep{304, 284};
constexpr Vec2 kBoardSize{1008, 960};
constexpr float kChestSize = 236;
constexpr Vec2 kLootPlace{0, 8};
constexpr float kPrizeScale = 0.6f;
constexpr float kKeySize = 130;
constexpr float kKeyStep = 150;
constexpr Color kSpentKey = WithAlpha(Theme::kSoftText, 0.22f);

constexpr float kFooterGap = 30;

// Lays the children that are shown side by side, the whole centred on its object.
class CentredRow final : public Component {
 public:
  explicit CentredRow(float gap) : gap(gap) {}

 protected:
  // Measures and places anew in each late frame, so that the row closes up when a child is hidden.
  // With the key rack of 520, the done button of 250 and a gap of 30, the width is 800 and the
  // middles fall at -140 and 275. With the rack alone, its middle is at 0.
  void OnLateFrame() override {
    // Starts one gap short, since the loop adds a gap for every child and there is one fewer
    // between them.
    float width = -gap;
    for (const auto& child : Owner().Children()) {
      if (child->IsActiveSelf()) width += child->Size().x + gap;
    }
    float left = -width / 2;
    for (const auto& child : Owner().Children()) {
      if (!child->IsActiveSelf()) continue;
      child->SetAnchoredX(left + child->Size().x / 2);
      left += child->Size().x + gap;
    }
  }

 private:
  float gap;
};

// The button is a whole tile, which covers the opened chest until it is hidden.
UI::ItemChest& AddChest(const RewardUi& ui, SceneObject& board, int index) {
  // Columns run from -1 to 1 and rows from 1 down to -1, so that index 0 is the top left tile, 4
  // the middle one and 5 the one to its right.
  const Vec2 cell{index % kChestsPerSide - 1, 1 - index / kChestsPerSide};
  auto tile = ui.Picture(board, "Item_" + std::to_string(index), "row_on").Size(kTileSize);
  tile.At(cell * kTileStep + Vec2(0, 6));
  auto& chest = tile.Add<UI::ItemChest>();
  ui.Radiance(tile, kChestSize, Theme::kViolet);
  auto coins = ui.Picture(tile, "objRewardCoin", "chest_open").Size(kChestSize).At(kLootPlace).With<PopIn>();
  ui.Picture(coins, "Coin", "coin").Size(104).At({0, 32});
  chest.objRewardCoin = coins;
  chest.imgIconReward = ui.Frame(tile, "imgIconReward", 0).Scale(kPrizeScale).At(kLootPlace).With<PopIn>();
  chest.txtAmountCoin = ui.Gain(tile, "txtAmountCoin", 64).Tint(kWhite).At({0, -62});

  // Must stay the last child of the tile, so that it lies over the coins and the prize.
  auto cover = ui.PictureButton(tile, "btnChest", "row_off").Stretch();
  cover->face = ui.Picture(cover.plate, "Closed", "chest_closed").Size(kChestSize).At({0, 18});
  chest.btnChest = cover;
  return chest;
}

void AddPrize(const RewardUi& ui, SceneObject& row, PopupChestKey& popup) {
  ui.Radiance(row, 680, Theme::kViolet);
  popup.imgIconReward = ui.Frame(row, "imgIconReward", 0).Scale(0.68f).With<Bob>(8.0f);
  ui.Title(row, "Best", "BEST").Size({280, 106}).At({-320, 0}).Tint(Theme::kGold);
  ui.Title(row, "Prize", "PRIZE").Size({280, 106}).At({320, 0}).Tint(Theme::kGold);
  ui.Sparkles(row, {{-150, 80}, {160, -70}});
}

// The video button lies over the keys, since it is offered only once those are gone. The done button comes after
// the last video, beside the keys that are left, and the two are centred together.
void AddFooter(const RewardUi& ui, SceneObject& row, PopupChestKey& popup) {
  auto line = ui.Group(row, "Line").Size(0).With<CentredRow>(kFooterGap);
  auto rack = ui.Picture(line, "Keys", "pill").Size({520, 150});
  for (int i = 0; i < PopupChestKey::kKeysPerVideo; ++i) {
    // Centres a row of three, at -150, 0 and 150. Another number of keys would need another
    // offset.
    const Vec2 place{kKeyStep * static_cast<float>(i - 1), 0};
    // The faint key lies under the bright one at the same place and is not in listObjKeys, so it
    // is what remains to be seen when the bright one is hidden.
    ui.Picture(rack, "Spent", "key").Size(kKeySize).At(place).Tint(kSpentKey);
    popup.listObjKeys.push_back(ui.Picture(rack, "Key_" + std::to_string(i), "key").Size(kKeySize).At(place));
  }
  const std::string offer = "GET " + std::to_string(PopupChestKey::kKeysPerVideo) + " KEYS";
  // A child of the row and not of the line, so CentredRow neither counts nor moves it.
  popup.btnVideo = ui.VideoButton(row, "btnVideo", offer).Size(RewardUi::kWideButtonSize).With<Pulse>(0.025f);
  popup.btnDone = ui.PrimaryButton(line, "btnDone", "DONE").Size({250, 150});
}

}  // namespace

void BuildChestScreen(SceneObject& screens) {
  const RewardUi ui;
  auto root = ui.Screen(screens, "PopupChestKey", Theme::kShopBackdrop).Hidden();
  auto& popup = root.Add<PopupChestKey>();
  auto room = ui.SafeArea(root);

  AddPrize(ui, ui.Row(room, "Prize", 0.76f), popup);
  ui.Ribbon(ui.Row(room, "Heading", 0.9f), "Treasure").Size({720, 230});
  auto board = ui.Panel(ui.Row(room, "Chests", 0.4f), "Board").Size(kBoardSize).With<PopIn>();
  // The list is in the order of the cells, row by row from the top left.
  for (int i = 0; i < kChestsPerSide * kChestsPerSide; ++i) popup.listChest.emplace_back(AddChest(ui, board, i));
  AddFooter(ui, ui.Row(room, "Footer", 0.068f), popup);
  popup.btnClose = ui.CloseButton(room, "btnClose").TopRight(Theme::kGap, Theme::kGap);
}

}  // namespace Halcyra::Content
