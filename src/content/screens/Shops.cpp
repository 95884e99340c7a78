/*
 * Builds the five skin shops and the overlay above them. The cards are read once from the data
 * file, with skin numbers bounded by the catalogue's icons, and the same set is given to each
 * shop; its ShopContent knows the shop's item and holds the prefab of a card. The racket shop has
 * no cards and gets a notice instead. The overlay's hand follows the scrolling list, so both must
 * agree on the header height and the card measures.
 */
#include "content/screens/Shops.h"

#include "content/kit/Bob.h"
#include "content/kit/Rehearse.h"
#include "content/kit/Spin.h"
#include "content/kit/Ui.h"
#include "content/screens/ItemStyle.h"
#include "engine/assets/DataFile.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/OpacityGroup.h"
#include "game/core/DataTextureSkin.h"
#include "game/screens/UiController.h"
#include "game/screens/UiTop.h"
#include "game/screens/shops/ItemSkinShop.h"
#include "game/screens/shops/ShopCharacter.h"
#include "game/screens/shops/ShopContent.h"

namespace Halcyra::Content {
namespace {

using UI::Shop::ItemSkinShop;
using UI::Shop::ShopCharacter;
using UI::Shop::ShopContent;

// Shared by the lists and the overlay's ListArea, so that both start at the same height.
constexpr float kHeaderHeight = 204;
constexpr float kRuleHeight = 6;
constexpr Vec2 kCardSize{492, 600};
// Also the padding round the grid, so two columns take 3 * 20 + 2 * 492 = 1044.
constexpr float kCardGap = 20;
constexpr float kIconSize = 400;
constexpr Vec2 kCardButtonSize{380, 140};
constexpr float kCardButtonBottom = 40;
constexpr Vec2 kCoinBarSize{270, 96};
constexpr int kMostCoins = 1'000'000;
constexpr int kMostVideos = 99;

DataShop LoadCard(const DataValue& entry, int skinCount) {
  // The bounds tie the number to the item's icons: with 12 icons it may run from 0 to 11.
  DataShop card{.idSkin = entry["idSkin"].Int(0, skinCount - 1)};
  for (const DataValue& way : entry["typeUnlock"].Items()) {
    // The ways are flags that add up: an entry that lists COIN and VIDEO gets both.
    card.typeUnlock = card.typeUnlock | way.OneOf<TypeUnlockSkin>({{"SPIN", TypeUnlockSkin::SPIN},
                                                                   {"COIN", TypeUnlockSkin::COIN},
                                                                   {"VIDEO", TypeUnlockSkin::VIDEO}});
  }
  // A count that the entry leaves out keeps the default of DataShop.
  if (entry.Has("numberVideoUnlock")) card.numberVideoUnlock = entry["numberVideoUnlock"].Int(1, kMostVideos);
  if (entry.Has("numberCoinUnlock")) card.numberCoinUnlock = entry["numberCoinUnlock"].Int(0, kMostCoins);
  return card;
}

DataShopSkin LoadShopCards(const DataTextureSkin& catalogue) {
  const DataFile file = DataFile::Load("data/shops.json");
  DataShopSkin::Cards cards;
  // The racket is left out, so its shop gets no cards from the file. Within an item, cards keep
  // the order of the file's entries.
  for (const ItemStyle& style : {kGunStyle, kSpecialGunStyle, kSaberStyle, kVapeStyle}) {
    const auto skinCount = static_cast<int>(catalogue.GetIcons(style.item).size());
    for (const DataValue& entry : file.Root()[ToString(style.item)].Items(1)) {
      cards[style.item].push_back(LoadCard(entry, skinCount));
    }
  }
  return DataShopSkin(std::move(cards));
}

void BuildCard(SceneObject& root) {
  const Ui ui;
  auto& card = root.Add<ItemSkinShop>();
  card.spriteBackgrounds = {ui.GetSprite("card_locked"), ui.GetSprite("card_unlocked")};
  card.spriteButton = {ui.GetSprite("button_neutral"), ui.GetSprite("button_green")};
  card.ImgBg = ui.Picture(root, "ImgBg", "card_locked").Stretch();
  card.icon = ui.Frame(root, "icon", kIconSize).Top(Theme::kGap);

  // In the order of TypeButtonBehavior.
  const auto offer = [&card](ButtonWidget button) {
    // All five buttons get the same size and place, so a card can show only one at a time. The
    // button goes back to the caller, which may take its label or plate.
    card.listBtnBehavior.push_back(button.Size(kCardButtonSize).Bottom(kCardButtonBottom));
    return button;
  };
  // The calls fix the indices: SPIN 0, UNLOCK_BY_COIN 1, UNLOCK_BY_VIDEO 2, REMOVE 3, USE 4. A new
  // button must go in at the place of its enum value.
  offer(ui.PrimaryButton(root, "SPIN", "SPIN"));
  card.txtCoin = offer(ui.BadgedButton(root, "UNLOCK_BY_COIN", "", "button_gold", "coin")).label.Named("txtCoin");
  card.txtVideo = offer(ui.VideoButton(root, "UNLOCK_BY_VIDEO")).label.Named("txtVideo");
  offer(ui.SecondaryButton(root, "REMOVE", "REMOVE"));
  card.imgBtnUse = offer(ui.TextButton(root, "USE", "USE", "button_green")).plate.Named("imgBtnUse");
}

// Keeps the tutorial's hand on the first card while the list scrolls.
class HandCarrier final : public Component {
 protected:
  // The late hook comes after the frame's other hooks, so it sees where the content ended up. Only
  // y is copied, so the hand keeps its sideways offset. The overlay must have set tutHand2 by
  // then.
  void OnLateFrame() override { UI::Hub().tutHand2->SetAnchoredY(Owner().AnchoredPosition().y); }
};

void AddCardList(SceneObject& room, ShopCharacter& shop, const ItemStyle& style) {
  const Ui ui;
  auto list = ui.ScrollView(room, "contents").Stretch(Insets{.top = kHeaderHeight});
  auto& grid = list->content->Add<GridLayout>();
  grid.columns = 2;
  grid.cellSize = kCardSize;
  grid.spacing = Vec2(kCardGap);
  grid.padding = kCardGap;
  list->content->Add<HandCarrier>();

  shop.contents = list.Add<ShopContent>();
  shop.contents->typeEquipment = style.item;
  shop.contents->rectTransParent = list->content;
  shop.contents->itemSkinShopPrefab = {"Card", BuildCard};
  Rehearse(shop.contents->itemSkinShopPrefab, *list->content);

  auto notice = ui.Picture(room, "notEnoughGold", "pill").Size({440, 110});
  ui.Label(notice, "Label", "Not enough coins").Stretch(Theme::kGap).Tint(Theme::kGold);
  shop.notEnoughGold = notice.Add<OpacityGroup>();
  // The notice is not hidden but merely transparent; the group's alpha covers pill and label
  // alike.
  shop.notEnoughGold->alpha = 0;
}

// The line under the heading, behind which the cards scroll away.
void AddRule(SceneObject& room, Color accent) {
  // Lies from 198 to 204, so that its lower edge meets the top of the list.
  Ui().Frame(room, "Rule", 0).Size({kCanvasWidth, kRuleHeight}).Top(kHeaderHeight - kRuleHeight).Tint(accent);
}

ShopCharacter& BuildShop(SceneObject& screens, const ItemStyle& style, const DataShopSkin& cards) {
  const Ui ui;
  auto root = ui.Screen(screens, style.shopName, Theme::kShopBackdrop).Hidden();
  auto& shop = root.Add<ShopCharacter>();
  shop.dataShopSkin = cards;

  auto room = ui.SafeArea(root);
  AddCardList(room, shop, style);
  AddRule(room, style.accent);
  ui.Header(room, style.title, style.accent)->clicked.Add(&shop, &ShopCharacter::OnExitShop);
  return shop;
}

// The shop also covers the tutorial's hand, which would have no card to point at.
void AddComingSoon(ShopCharacter& shop, const DataTextureSkin& catalogue) {
  const Ui ui;
  SceneObject& root = shop.Owner();
  // One layer above the hand and one below the coin bar, which therefore stays in view over this
  // shop.
  root.Add<SortingLayer>(Theme::kTutorialHandOrder + 1);
  root.Add<TouchReceiver>();

  constexpr Vec2 kPlace{0, 170};
  ui.Picture(root, "Rays", "rays")
      .Size(1040)
      .At(kPlace)
      .Tint(WithAlpha(kRacketStyle.accent, 0.4f))
      .Additive()
      .With<Spin>();
  ui.Frame(root, "Icon", 620, catalogue.racketIcon.back()).At(kPlace).With<Bob>();
  ui.Title(root, "Notice", "Coming soon").Size({900, 160}).At({0, -360}).FontSize(Theme::kHeadlineSize);
}

}  // namespace

void BuildShops(SceneObject& screens, UI::UiController& hub, const DataTextureSkin& catalogue) {
  const DataShopSkin cards = LoadShopCards(catalogue);
  hub.ShopVape = BuildShop(screens, kVapeStyle, cards);
  hub.ShopRacket = BuildShop(screens, kRacketStyle, cards);
  hub.ShopGun = BuildShop(screens, kGunStyle, cards);
  hub.ShopSpecialGun = BuildShop(screens, kSpecialGunStyle, cards);
  hub.ShopSaber = BuildShop(screens, kSaberStyle, cards);
  // The ScrollView and the ShopContent share one object, so the list is found through its
  // contents.
  hub.tutScrollRect = hub.ShopSpecialGun->contents->Owner().Get<ScrollView>();
  AddComingSoon(*hub.ShopRacket, catalogue);
}

void BuildShopOverlay(SceneObject& canvas, UI::UiController& hub) {
  const Ui ui;
  auto top = ui.Group(canvas, "UiTop");
  auto content = ui.Group(ui.SafeArea(top), "imgCoinContent").Hidden();
  hub.imgCoinContent = content;

  auto bar = ui.Picture(content, "Bar", "pill").Size(kCoinBarSize).With<SortingLayer>(Theme::kTutorialHandOrder + 2);
  // Half the difference in height brings the bar's middle level with that of an icon button at the
  // same margin.
  bar.TopRight(Theme::kMargin, Theme::kMargin + (Theme::kIconButtonSize - kCoinBarSize.y) / 2);
  auto& counter = top.Add<UiTop>();
  counter.transCoin = ui.Picture(bar, "transCoin", "coin").Size(108).Left(-14);
  counter.btnSetting = ui.IconButton(content, "btnSetting", "settings").Hidden();
  // The coin spans -14 to 94 from the bar's left edge, so the text starts at 96, just clear of it.
  counter.txtGold = ui.Label(bar, "txtGold").Stretch({96, 0, 24, 0});

  // On the first card's button. It hangs under the coin bar so as to leave with the shop.
  auto list = ui.Group(content, "ListArea").Stretch(Insets{.top = kHeaderHeight}).With<Clip>();
  auto spot = ui.Group(list, "FirstButton").Size(0).With<SortingLayer>(Theme::kTutorialHandOrder);
  // The middle of the button: 20 + 600 - 40 - 70 = 510 below the list's top, and (492 + 20) / 2 =
  // 256 left of its centre line, where the first column has its middle.
  spot.Top(kCardGap + kCardSize.y - kCardButtonBottom - kCardButtonSize.y / 2, -(kCardSize.x + kCardGap) / 2);
  hub.tutHand2 = ui.Hand(spot, "tutHand2", {110, 0});
}

}  // namespace Halcyra::Content
