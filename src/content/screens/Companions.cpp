/*
 * Builds the hidden companion picker and reads its catalogue. One ShopGirl component runs two
 * views of a companion, a large one on the picker's own stage and another on the lobby's, and
 * AddCompanion makes both. The catalogue has to be loaded before the cards are added, since there
 * is one card for each entry. The finished picker is then registered with the hub.
 */
#include "content/screens/Companions.h"

#include "content/kit/ScaleToFit.h"
#include "content/kit/Ui.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Skeleton.h"
#include "engine/ui/GridLayout.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ItemGirl.h"
#include "game/screens/shops/ShopGirl.h"

namespace Halcyra::Content {
namespace {

using UI::Shop::ItemGirl;
using UI::Shop::ShopGirl;

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

// The room that the tallest companion needs, with her pedestal.
constexpr Vec2 kStandSize{600, 1190};
constexpr float kFeetHeight = 122;
constexpr float kHaloSize = 1100;
constexpr Vec2 kHaloCentre{0, 720};

// The height kept free above the stage for the header: its button, a margin and a gap.
constexpr float kHeaderHeight = Theme::kIconButtonSize + Theme::kMargin + Theme::kGap;
constexpr int kCardColumns = 4;
constexpr Vec2 kCardSize{252, 390};
constexpr float kCardGap = 6;
constexpr float kPortraitSize = 212;
constexpr Vec2 kUseButtonSize{212, 130};

DataGirl LoadCompanions() {
  const DataFile file = DataFile::Load("data/companions.json");
  DataGirl catalogue;
  for (const DataValue& entry : file.Root()["companions"].Items(1)) {
    // The entry's "rig" leads to a data file of its own, from which the skeleton is built. It is
    // held by a shared pointer, so that the catalogue and the views can use the same one.
    catalogue.girlData.push_back({
        .dataSkeleton = std::make_shared<Skeleton>(entry["rig"].LoadData().Root()),
        .icon = entry["icon"].LoadSprite(),
        .scale = entry["scale"].Float(kSmallestScale, kLargestScale),
        .offset = entry["offset"].Point(),
    });
  }
  return catalogue;
}

// The picker sets the view's own scale and position, so what fits her to the stage lies above it.
Handle<SkeletonView> AddCompanion(const Ui& ui, SceneObject& stage, std::string name) {
  // The stand has a fixed design size and is scaled as a whole to the stage it is put on, which
  // differs between lobby and picker. Its pivot at the bottom centre keeps the pedestal on the
  // stage's lower edge at any scale.
  auto stand = ui.Group(stage, "Stand").Size(kStandSize).Pivot({0.5f, 0}).Bottom(0).With<ScaleToFit>();
  ui.Picture(stand, "Halo", "glow").Size(kHaloSize).Anchor({0.5f, 0}).At(kHaloCentre).Tint(Theme::kViolet).Additive();
  ui.Picture(stand, "Pedestal", "pedestal").Bottom(0);
  // A point without size on top of the pedestal. A view at position zero has its origin here, and
  // a companion's offset counts from here.
  auto feet = ui.Group(stand, "Feet").Size(0).Bottom(kFeetHeight);
  return feet->AddChild(std::move(name)).Add<SkeletonView>();
}

Handle<ItemGirl> AddCard(const Ui& ui, SceneObject& cards, size_t index) {
  auto card = ui.Group(cards, "Item_" + std::to_string(index)).Size(kCardSize);
  auto& item = card.Add<ItemGirl>();
  // In both lists the first sprite is the one that the card is built with below, so a new card
  // matches index 0.
  item.spriteBackgrounds = {ui.GetSprite("row_off"), ui.GetSprite("row_on")};
  item.spriteButton = {ui.GetSprite("button_green"), ui.GetSprite("button_gold")};
  item.imgBg = ui.Picture(card, "imgBg", "row_off").Stretch();
  item.icon = ui.Frame(card, "icon", kPortraitSize).Top(Theme::kGap);
  auto use = ui.TextButton(card, "btnUse", item.use, "button_green").Size(kUseButtonSize).Bottom(Theme::kGap);
  item.btnUse = use;
  item.imgBtnUse = use.plate.Named("imgBtnUse");
  item.txtBtnUse = use.label.Named("txtBtnUse").FontSize(Theme::kLabelSize);
  return item;
}

void AddCards(const Ui& ui, SceneObject& parent, ShopGirl& shop) {
  // The container is the size of one card, and the grid arranges the cards from there. A full row
  // of four is 4 * 252 + 3 * 6 = 1026 wide.
  auto cards = ui.Group(parent, "Cards").Size(kCardSize).Pivot({0.5f, 0}).Bottom(Theme::kGap);
  auto& grid = cards.Add<GridLayout>();
  grid.columns = kCardColumns;
  grid.cellSize = kCardSize;
  grid.spacing = Vec2(kCardGap);
  // Cards and catalogue entries share their index, so the two lists must keep the same order and
  // length.
  for (size_t i = 0; i < shop.dataShopGirl.girlData.size(); ++i) shop.girlItems.push_back(AddCard(ui, cards, i));
}

}  // namespace

void BuildCompanions(SceneObject& canvas, SceneObject& lobbyStage, UI::UiController& hub) {
  const Ui ui;
  auto screen = ui.Screen(canvas, "uiShopGirl", Theme::kShopBackdrop).Hidden();
  auto& shop = screen.Add<ShopGirl>();
  shop.dataShopGirl = LoadCompanions();
  shop.girlLobbySkeleton = AddCompanion(ui, lobbyStage, "girlLobbySkeleton");

  auto safe = ui.SafeArea(screen);
  // The stage takes what the header and a single row of cards leave free. With more than four
  // companions the grid needs a second row, for which nothing is set aside here.
  auto stage = ui.Group(safe, "Stage").Stretch(Insets{.bottom = kCardSize.y + Theme::kGap, .top = kHeaderHeight});
  shop.girlSkeleton = AddCompanion(ui, stage, "girlSkeleton");
  AddCards(ui, safe, shop);
  ui.Header(safe, "Companions", kWhite)->clicked.Add(&shop, &ShopGirl::OnExitShop);
  hub.uiShopGirl = shop;
}

}  // namespace Halcyra::Content
