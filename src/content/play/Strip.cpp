#include "content/play/Strip.h"

#include <algorithm>

#include "content/kit/Rehearse.h"
#include "content/kit/Ui.h"
#include "engine/ui/GridLayout.h"
#include "game/play/strips/ItemSkinGameplay.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"

namespace Halcyra::Content {
namespace {

constexpr float kRowSize = 160;
constexpr float kRowGap = 8;
constexpr float kRim = 6;
constexpr Insets kIconInsets{16, 23, 16, 9};

// On a tall screen the rows do not fill the lane, and the panel ends where they do.
class HugRows final : public Component {
 public:
  explicit HugRows(SceneObject& rows) : rows(rows) {}

 protected:
  void OnLateFrame() override {
    SceneObject& panel = Owner();
    const float spare = panel.Parent()->Size().y - (rows->Size().y + 2 * kRim);
    panel.SetSizeDelta({panel.SizeDelta().x, -std::max(spare, 0.0f)});
  }

 private:
  Handle<SceneObject> rows;
};

void BuildRow(SceneObject& root) {
  const Ui ui;
  auto button = ui.PictureButton(root, "btnGet", "row_off").Stretch();
  auto& row = root.Add<ItemSkinGameplay>();
  row.btnGet = button;
  row.imgBG = button.plate.Named("imgBG");
  row.icon = ui.Frame(button.plate, "icon", kRowSize).Stretch(kIconInsets);
  row.iconAds = ui.Picture(button.plate, "iconAds", "ad_badge").Scale(0.7f).BottomRight(-12, -4).Hidden();
  row.spriteOn = ui.GetSprite("row_on");
  row.spriteOff = ui.GetSprite("row_off");
}

}  // namespace

ShopGameplay& BuildStrip(SceneObject& strip, SlidingPanel& panel, const DataTextureSkin& catalogue) {
  SceneObject& rows = *Ui().ScrollView(panel.Owner(), "ScrollView").Stretch(kRim)->content;
  rows.name = "rectContentShop";
  auto& grid = rows.Add<GridLayout>();
  grid.cellSize = Vec2(kRowSize);
  grid.spacing.y = kRowGap;
  grid.padding = kRowGap;

  panel.Owner().SetPivot({0.5f, 1});
  panel.Owner().Add<HugRows>(rows);

  auto& shop = strip.Add<ShopGameplay>();
  shop.dataTextureSkin = &catalogue;
  shop.rectParent = panel;
  shop.rectContentShop = rows;
  shop.itemSkinGameplayPrefab = {"Item", BuildRow};
  Rehearse(shop.itemSkinGameplayPrefab, shop.Owner());
  return shop;
}

void AddComingSoon(ShopGameplay& strip) {
  Ui().Label(*strip.rectContentShop, "Notice", "Coming\nsoon").FontSize(Theme::kCaptionSize).Tint(Theme::kSoftText);
}

}  // namespace Halcyra::Content
