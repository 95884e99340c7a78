/*
 * Builds the card that test ads share, and the panel that holds one at the bottom of the safe
 * area. The card's height decides its layout. The panel's constructor nests layer, safe area,
 * background and card, and keeps handles to the parts that are changed later.
 */
#include "services/local/TestAdPanel.h"

namespace Halcyra {
namespace {

using SystemUi::Place;

constexpr Vec2 kBannerCardSize{960, 150};
constexpr Vec2 kRectangleSize{900, 750};
// The rectangle stands on the banner's strip, so that the two never overlap, whichever of them shows.
constexpr float kRectangleLift = TestAdPanel::kStripSize.y + 20;

struct CardLayout {
  Place mark;
  Place label;
  Place caption;
  float labelSize;
  float captionSize;
  Text::Align align;
};

// Measured from the card's top, the mark ends at 350, the label runs from 390 to 530, and the
// caption follows directly to 610.
constexpr CardLayout kTallLayout{.mark = SystemUi::Top(130, {220, 220}),
                                 .label = SystemUi::Top(390, {780, 140}),
                                 .caption = SystemUi::Top(530, {780, 80}),
                                 .labelSize = 104,
                                 .captionSize = SystemUi::kBodySize,
                                 .align = Text::Align::Centre};
// The mark ends 138 left of the card's middle and the texts begin 110 left of it, so 28 stays free
// between them.
constexpr CardLayout kStripLayout{.mark = {{0.5f, 0.5f}, {-190, 0}, {104, 104}},
                                  .label = {{0.5f, 0.5f}, {150, 22}, {520, 70}},
                                  .caption = {{0.5f, 0.5f}, {150, -32}, {520, 44}},
                                  .labelSize = 54,
                                  .captionSize = SystemUi::kSmallPrintSize,
                                  .align = Text::Align::Left};
constexpr float kIconShareOfMark = 0.6f;

// Any kind other than Rectangle and Banner ends up with the collapsible's name.
const char* PanelName(AdKind kind) {
  if (kind == AdKind::Rectangle) return "TestRectangle";
  return kind == AdKind::Banner ? "TestBanner" : "TestCollapsible";
}

}  // namespace

Text& AddTestAdCard(SceneObject& parent, Place place, Action onTapped) {
  // The comparison is strict: a rectangle of 750 gets the tall layout, while a banner's card of
  // 150 and a collapsible's of exactly 170 get the strip.
  const CardLayout& layout = place.size.y > TestAdPanel::kStripSize.y ? kTallLayout : kStripLayout;
  Image& ground = SystemUi::AddPicture(parent, "Card", place, "rounded", SystemUi::kMist);
  SystemUi::MakeTappable(ground, std::move(onTapped));

  SceneObject& card = ground.Owner();
  SceneObject& mark = SystemUi::AddPicture(card, "Mark", layout.mark, "disc", SystemUi::kAccent).Owner();
  // The icon measures 132 in the tall layout's mark of 220, and 62.4 in the strip's mark of 104.
  SystemUi::AddPicture(mark, "Icon", SystemUi::Centred(layout.mark.size * kIconShareOfMark), "icon_video");
  Text& label = SystemUi::AddText(card, "Label", layout.label, "Test ad", layout.labelSize, SystemUi::kCharcoal);
  Text& caption = SystemUi::AddText(card, "txtCaption", layout.caption, {}, layout.captionSize, SystemUi::kSlate);
  label.align = caption.align = layout.align;
  return caption;
}

TestAdPanel::TestAdPanel(SceneObject& canvas, AdKind kind, Action onTapped)
    : layer(SystemUi::AddLayer(canvas, PanelName(kind))) {
  const bool isRectangle = kind == AdKind::Rectangle;
  // The rectangle is lifted by 170 + 20, so it covers 190 to 940 above the bottom of the safe
  // area, and a strip covers 0 to 170.
  const Place place = isRectangle ? SystemUi::Bottom(kRectangleLift, kRectangleSize) : SystemUi::Bottom(0, kStripSize);
  background = SystemUi::AddPicture(SystemUi::AddSafeArea(*layer), "Background", place, {}, kClear);
  // Only the banner's card is smaller than its place, which leaves 60 of background at either side
  // and 10 above and below. Other cards fill it.
  const Place card = SystemUi::Centred(kind == AdKind::Banner ? kBannerCardSize : place.size);
  txtCaption = AddTestAdCard(background->Owner(), card, std::move(onTapped));
}

}  // namespace Halcyra
