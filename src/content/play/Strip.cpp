#include "content/play/Strip.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/kit/Bob.h"
#include "content/kit/Rehearse.h"
#include "content/kit/Ui.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "game/play/strips/ItemSkinGameplay.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"

namespace Halcyra::Content {
namespace {

constexpr float kRowSize = 160;
constexpr float kRowGap = 8;
constexpr float kRim = 6;
// The rows are clipped where the panel's rounded ends begin, so that none is ever cut off square against them.
constexpr float kEndRim = 36;
constexpr Insets kIconInsets{16, 23, 16, 9};
constexpr float kFadeHeight = 96;
constexpr float kCueMargin = 4;
constexpr float kCueBob = 5;
constexpr float kCueSeconds = 1.2f;
// Scrolled less than this from an end, the rows count as being at it.
constexpr float kAtEnd = 1;

// How far below the top of `lane` what is drawn in it starts and ends, in the lane's own units; nothing if empty.
std::optional<Vec2> DepthsOfDrawing(const SceneObject& lane) {
  const float top = lane.WorldBounds().max.y;
  Rect drawn = Rect::Nowhere();
  const auto visit = [&drawn](const SceneObject& object, const auto& self) -> void {
    if (!object.IsActiveSelf()) return;
    if (object.Find<Graphic>()) {
      const Rect bounds = object.WorldBounds();
      drawn = {glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)};
    }
    for (const auto& child : object.Children()) self(*child, self);
  };
  for (const auto& child : lane.Children()) visit(*child, visit);
  if (drawn.IsEmpty()) return std::nullopt;
  return Vec2(top - drawn.max.y, top - drawn.min.y) / lane.WorldScale().y;
}

// On a tall screen the rows do not fill the lane, and the panel ends where they do. Where they would end over
// controls in the lane, it reaches past those, so that it reads as one panel over all of them.
class HugRows final : public Component {
 public:
  HugRows(SceneObject& rows, SceneObject& lane) : rows(rows), lane(lane) {}

 protected:
  void OnLateFrame() override {
    SceneObject& panel = Owner();
    float needed = rows->Size().y + 2 * kEndRim;
    if (const auto drawing = DepthsOfDrawing(*lane); drawing && needed > drawing->x) {
      needed = std::max(needed, drawing->y + kRim);
    }
    const float spare = panel.Parent()->Size().y - needed;
    panel.SetSizeDelta({panel.SizeDelta().x, -std::max(spare, 0.0f)});
  }

 private:
  Handle<SceneObject> rows;
  Handle<SceneObject> lane;
};

// Shows a cue at each end beyond which rows lie out of sight.
class ScrollCues final : public Component {
 public:
  ScrollCues(SceneObject& view, SceneObject& rows, SceneObject& above, SceneObject& below)
      : view(view), rows(rows), above(above), below(below) {}

 protected:
  void OnLateFrame() override {
    const float scrolled = rows->AnchoredPosition().y;
    above->SetActive(scrolled > kAtEnd);
    below->SetActive(rows->Size().y - scrolled > view->Size().y + kAtEnd);
  }

 private:
  Handle<SceneObject> view;
  Handle<SceneObject> rows;
  Handle<SceneObject> above;
  Handle<SceneObject> below;
};

// A fade over the rows at the bottom of `view`, and a chevron beneath it; turned over for the top.
SceneObject& AddCue(SceneObject& panel, std::string name, bool isAtTop) {
  const Ui ui;
  auto cue = ui.Group(panel, std::move(name)).Stretch({kRim, kEndRim, kRim, kEndRim}).Hidden();
  auto fade = ui.Picture(cue, "Fade", "strip_fade");
  auto chevron = ui.Picture(cue, "Chevron", "scroll_cue");
  if (isAtTop) {
    fade.Top(0).Size({panel.Size().x - 2 * kRim, kFadeHeight}).Turn(180);
    chevron.Top(-kEndRim + kCueMargin).Turn(180);
  } else {
    fade.Bottom(0).Size({panel.Size().x - 2 * kRim, kFadeHeight});
    chevron.Bottom(-kEndRim + kCueMargin);
  }
  chevron.With<Bob>(kCueBob, kCueSeconds);
  return cue;
}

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

ShopGameplay& BuildStrip(SceneObject& strip, SlidingPanel& panel, SceneObject& lane, const DataTextureSkin& catalogue) {
  auto view = Ui().ScrollView(panel.Owner(), "ScrollView").Stretch({kRim, kEndRim, kRim, kEndRim});
  SceneObject& rows = *view->content;
  rows.name = "rectContentShop";
  auto& grid = rows.Add<GridLayout>();
  grid.cellSize = Vec2(kRowSize);
  grid.spacing.y = kRowGap;
  grid.padding = kRowGap;

  panel.Owner().SetPivot({0.5f, 1});
  panel.Owner().Add<HugRows>(rows, lane);
  SceneObject& above = AddCue(panel.Owner(), "MoreAbove", true);
  SceneObject& below = AddCue(panel.Owner(), "MoreBelow", false);
  panel.Owner().Add<ScrollCues>(view, rows, above, below);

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
