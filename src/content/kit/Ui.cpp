/*
 * Assembles the widgets that screens are made of, from single pictures and texts up to dialogs,
 * buttons and meters. The builders add a child to the given parent and return a widget, through
 * which the caller goes on to place and style it. Larger ones are stacked from smaller ones: a
 * video button is a badged button, which is a text button, which is a picture button with a plate.
 * Where parts overlap, the one that belongs at the back is added first.
 */
#include "content/kit/Ui.h"

#include <utility>

#include "content/kit/Bob.h"
#include "content/kit/PopIn.h"
#include "content/kit/Pulse.h"
#include "content/kit/TouchTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Canvas.h"

namespace Halcyra::Content {
namespace {

constexpr float kTextWidth = 760;
constexpr float kLineHeightPerEm = 1.4f;
constexpr float kOutlinePerEm = 0.085f;
constexpr float kIconSize = 96;
constexpr float kHeadingSize = 88;
constexpr float kHeadingWidth = 540;

// A button's face lies above its lip, so what it carries sits a little above the middle.
constexpr Insets kButtonTextInsets{34, 32, 34, 14};
// Half the difference between the text insets of 32 and 14, so a badge sits level with the words
// beside it.
constexpr float kButtonFaceRise = 9;
constexpr Insets kButtonIconInsets{26, 32, 26, 20};
constexpr float kBadgeSize = 84;
constexpr float kBadgeMargin = 32;
constexpr Vec2 kCaptionBox{184, 48};
constexpr float kCaptionDrop = 36;
constexpr float kCloseOverhang = 36;

constexpr Vec2 kBarSize{740, 64};
constexpr float kBarRim = 10;

template <typename T>
Widget<T> AddWidget(SceneObject& parent, std::string name) {
  SceneObject& object = parent.AddChild(std::move(name));
  return {object, object.Add<T>()};
}

Widget<Image> AddImage(SceneObject& parent, std::string name, const Sprite* sprite) {
  auto image = AddWidget<Image>(parent, std::move(name));
  image->sprite = sprite;
  return image;
}

Widget<Text> AddText(SceneObject& parent, std::string name, std::string words, float size) {
  auto text = AddWidget<Text>(parent, std::move(name));
  text->text = std::move(words);
  text->size = size;
  text->outlineColor = Theme::kInk;
  text->outlineWidth = size * kOutlinePerEm;
  // Box and outline grow with the type: size 76 gives a height of 106.4 and an outline of 6.46.
  // The width is a default that callers can replace.
  return text.Size({kTextWidth, size * kLineHeightPerEm});
}

Widget<Image> AsMeter(SceneObject& whole, Image& fill, Image::Fill direction) {
  fill.fill = direction;
  // Pairs the outer object with the inner image, so that layout calls move the whole meter while
  // `->` reaches the fill.
  return {whole, fill};
}

}  // namespace

const Sprite* Ui::GetSprite(std::string_view sprite) const {
  return assets.GetSprite("sprites/" + std::string(sprite) + ".png");
}

Widget<SceneObject> Ui::Group(SceneObject& parent, std::string name) const {
  SceneObject& object = parent.AddChild(std::move(name));
  return Widget<SceneObject>(object, object).Stretch();
}

Widget<SceneObject> Ui::Screen(SceneObject& parent, std::string name, std::string_view backdrop) const {
  // A group has no visual of its own, so the touch target is what lets the screen take touches.
  auto screen = Group(parent, std::move(name)).With<TouchTarget>();
  Backdrop(screen, "Backdrop", backdrop);
  return screen;
}

Widget<Image> Ui::Backdrop(SceneObject& parent, std::string name, std::string_view path) const {
  const Sprite* picture = assets.GetSprite(path);
  auto backdrop = AddImage(parent, std::move(name), picture);
  // Width over height: a picture of 1920 by 1080 gives about 1.78.
  backdrop.Add<AspectFitter>().aspectRatio = picture->size.x / picture->size.y;
  return backdrop;
}

Widget<SceneObject> Ui::SafeArea(SceneObject& parent, float adHeight) const {
  // The qualified name is needed, because inside this class SafeArea means the method. The ad's
  // inset goes on a second group within, so it stays apart from the layout of the safe area
  // itself.
  auto safe = Group(parent, "SafeArea").With<Halcyra::SafeArea>();
  return Group(safe, "AboveAd").Stretch(Insets{.bottom = adHeight});
}

Widget<Image> Ui::Scrim(SceneObject& parent, std::string name) const {
  auto scrim = AddImage(parent, std::move(name), nullptr).Stretch().Tint(Theme::kScrim);
  scrim->takesTouches = true;
  return scrim;
}

Widget<Image> Ui::Panel(SceneObject& parent, std::string name, std::string_view sprite) const {
  auto panel = Picture(parent, std::move(name), sprite);
  panel->takesTouches = true;
  return panel;
}

Widget<Image> Ui::Dialog(SceneObject& parent, Vec2 size, float adHeight) const {
  // Added before the panel, so that it lies behind the panel and dims what is under the dialog.
  Scrim(parent);
  return Panel(SafeArea(parent, adHeight), "Panel").Centered(size).With<PopIn>();
}

Widget<Halcyra::ScrollView> Ui::ScrollView(SceneObject& parent, std::string name) const {
  auto view = AddWidget<Halcyra::ScrollView>(parent, std::move(name)).Stretch().With<Clip>().With<TouchTarget>();
  view->content = view.Owner().AddChild("Content");
  // The content spans the view's width and has its pivot on the top edge, so it grows downwards
  // when it is made taller.
  view->content->SetAnchors({0, 1}, {1, 1});
  view->content->SetPivot({0.5f, 1});
  return view;
}

Widget<Image> Ui::Picture(SceneObject& parent, std::string name, std::string_view sprite) const {
  const Sprite* picture = GetSprite(sprite);
  return AddImage(parent, std::move(name), picture).Size(picture->size);
}

Widget<Image> Ui::Frame(SceneObject& parent, std::string name, float side, const Sprite* sprite) const {
  auto frame = AddImage(parent, std::move(name), sprite).Size(side);
  frame->keepsAspect = true;
  return frame;
}

Widget<Image> Ui::Icon(SceneObject& parent, std::string name, std::string_view icon) const {
  return Frame(parent, std::move(name), kIconSize, GetSprite("icon_" + std::string(icon)));
}

Widget<SceneObject> Ui::Hand(SceneObject& parent, std::string name, Vec2 fingertip) const {
  // With this point as the pivot, the fingertip rests on the spot, and the swelling leaves it in
  // place.
  constexpr Vec2 kFingertipInSprite{0.19f, 0.91f};
  constexpr float kTapSeconds = 0.9f;
  // A spot without size marks the place to point at. Pulse and Bob act on the picture inside it,
  // so a caller can move the spot without disturbing the height that Bob returns to.
  auto spot = Group(parent, std::move(name)).Size(0).At(fingertip);
  Picture(spot, "Picture", "hand")
      .Pivot(kFingertipInSprite)
      .With<Pulse>(0.08f, kTapSeconds)
      .With<Bob>(10.0f, kTapSeconds);
  return spot;
}

Widget<Text> Ui::Title(SceneObject& parent, std::string name, std::string text) const {
  return AddText(parent, std::move(name), std::move(text), Theme::kTitleSize);
}

Widget<Text> Ui::Label(SceneObject& parent, std::string name, std::string text) const {
  return AddText(parent, std::move(name), std::move(text), Theme::kLabelSize);
}

ButtonWidget Ui::PictureButton(SceneObject& parent, std::string name, std::string_view sprite) const {
  SceneObject& object = parent.AddChild(std::move(name));
  ButtonWidget button(object, object.Add<Button>());
  // The plate is stretched, so it follows whatever size the button is given later. Until then the
  // button has the sprite's own size.
  button.plate = Picture(object, "Plate", sprite).Stretch();
  button->face = button.plate;
  return button.With<TouchTarget>().Size(button.plate->sprite->size);
}

ButtonWidget Ui::TextButton(SceneObject& parent, std::string name, std::string text, std::string_view sprite) const {
  auto button = PictureButton(parent, std::move(name), sprite).Size(Theme::kButtonSize);
  button.label = AddText(button.plate, "Label", std::move(text), Theme::kButtonTextSize).Stretch(kButtonTextInsets);
  return button;
}

ButtonWidget Ui::PrimaryButton(SceneObject& parent, std::string name, std::string text) const {
  return TextButton(parent, std::move(name), std::move(text), "button_gold");
}

ButtonWidget Ui::SecondaryButton(SceneObject& parent, std::string name, std::string text) const {
  return TextButton(parent, std::move(name), std::move(text), "button_neutral");
}

ButtonWidget Ui::BadgedButton(SceneObject& parent, std::string name, std::string text, std::string_view sprite,
                              std::string_view badge) const {
  auto button = TextButton(parent, std::move(name), std::move(text), sprite);
  button.icon = Frame(button.plate, "Icon", kBadgeSize, GetSprite(badge)).Left(kBadgeMargin, kButtonFaceRise);
  Insets besideBadge = kButtonTextInsets;
  // The words start where the badge ends, 32 + 84 = 116 from the left, and keep the other insets.
  besideBadge.left = kBadgeMargin + kBadgeSize;
  button.label.Stretch(besideBadge);
  return button;
}

ButtonWidget Ui::VideoButton(SceneObject& parent, std::string name, std::string text) const {
  return BadgedButton(parent, std::move(name), std::move(text), "button_blue", "icon_video");
}

ButtonWidget Ui::IconButton(SceneObject& parent, std::string name, std::string_view icon, std::string caption,
                            std::string_view sprite) const {
  auto button = PictureButton(parent, std::move(name), sprite).Size(Theme::kIconButtonSize);
  button.icon = Icon(button.plate, "Icon", icon).Stretch(kButtonIconInsets);
  // Without a caption no label is made, so callers must not count on having one.
  if (!caption.empty()) {
    // The caption hangs on the button and not on the plate, with its lower edge 36 below the
    // button's.
    button.label =
        AddText(button, "Label", std::move(caption), Theme::kCaptionSize).Size(kCaptionBox).Bottom(-kCaptionDrop);
  }
  return button;
}

ButtonWidget Ui::Header(SceneObject& safeArea, std::string title, Color accent) const {
  // The left offset is 36 + 144 + 24 = 204, past the exit button and a gap. The box is as tall as
  // that button and has the same top margin, so the two line up.
  AddText(safeArea, "Title", std::move(title), kHeadingSize)
      .Size({kHeadingWidth, Theme::kIconButtonSize})
      .TopLeft(Theme::kMargin + Theme::kIconButtonSize + Theme::kGap, Theme::kMargin)
      .Align(Text::Align::Left)
      .Tint(accent);
  return IconButton(safeArea, "btnExit", "back").TopLeft(Theme::kMargin, Theme::kMargin);
}

ButtonWidget Ui::CloseButton(SceneObject& panel, std::string name) const {
  return IconButton(panel, std::move(name), "close", {}, "round_red").TopRight(-kCloseOverhang, -kCloseOverhang);
}

Widget<Image> Ui::Bar(SceneObject& parent, std::string name, std::string_view fillSprite) const {
  auto track = Picture(parent, "Bar", "bar_track").Size(kBarSize);
  // The caller's name goes to the fill, not to the track. The rim of 10 leaves it 720 by 44 inside
  // the track.
  auto fill = Picture(track, std::move(name), fillSprite).Stretch(kBarRim);
  return AsMeter(track, *fill, Image::Fill::FromLeft);
}

Widget<Image> Ui::Gauge(SceneObject& parent, std::string name, std::string_view kind, Image::Fill direction) const {
  auto frame = Picture(parent, "Gauge", std::string(kind) + "_frame");
  // Frame and fill each keep their own sprite's size, so the two pictures of a kind must be drawn
  // to fit each other.
  auto fill = Picture(frame, std::move(name), std::string(kind) + "_fill");
  return AsMeter(frame, *fill, direction);
}

}  // namespace Halcyra::Content
