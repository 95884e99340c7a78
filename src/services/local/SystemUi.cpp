/*
 * Builds the system layer's widgets from scene objects, from single layers, pictures and texts up
 * to a sheet with its buttons. The larger helpers are made of the smaller ones, and a Place
 * positions each picture and text. No state is kept here, so callers hold on to the references
 * they need.
 */
#include "services/local/SystemUi.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Halcyra::SystemUi {
namespace {

constexpr Color kDim = WithAlpha(kBlack, 0.6f);
constexpr Place kCard = Bottom(40, {1000, 620});
constexpr Place kHeading = Top(60, {880, 100});
// The heading ends 160 below the card's top, so the body starts 10 beneath it and ends at 390. The
// buttons' top edge lies at 620 - 60 - 140 = 420, which leaves 30 between them.
constexpr Place kBody = Top(170, {880, 220});
constexpr Vec2 kButtonSize{420, 140};
constexpr float kButtonMargin = 60;
constexpr float kButtonTextSize = 50;

}  // namespace

void Place::ApplyTo(SceneObject& object) const {
  // Both anchors meet in one point, so the size delta is the object's own size and does not grow
  // with the parent.
  object.SetAnchors(point, point);
  object.SetPivot(point);
  object.SetAnchoredPosition(offset);
  object.SetSizeDelta(size);
}

SceneObject& AddLayer(SceneObject& parent, std::string name, Color ground) {
  SceneObject& layer = parent.AddChild(std::move(name));
  layer.SetActive(false);
  layer.Stretch();
  if (ground.a > 0) {
    auto& image = layer.Add<Image>();
    image.color = ground;
    image.takesTouches = true;
  }
  return layer;
}

SceneObject& AddSafeArea(SceneObject& layer) { return layer.AddChild("SafeArea").Add<SafeArea>().Owner(); }

Image& AddPicture(SceneObject& parent, std::string name, Place place, std::string_view sprite, Color color) {
  auto& image = parent.AddChild(std::move(name)).Add<Image>();
  place.ApplyTo(image.Owner());
  if (!sprite.empty()) image.sprite = Assets::Current().GetSprite("sprites/" + std::string(sprite) + ".png");
  image.color = color;
  return image;
}

Text& AddText(SceneObject& parent, std::string name, Place place, std::string words, float size, Color color) {
  auto& text = parent.AddChild(std::move(name)).Add<Text>();
  place.ApplyTo(text.Owner());
  text.text = std::move(words);
  text.size = size;
  text.color = color;
  return text;
}

void MakeTappable(Image& image, Action action) {
  image.takesTouches = true;
  // Each call adds another Button, so an image should be made tappable once.
  image.Owner().Add<Button>().clicked.Add(std::move(action));
}

Sheet AddSheet(SceneObject& parent, std::string name, std::string heading, std::string body) {
  SceneObject& layer = AddLayer(parent, std::move(name), kDim);
  SceneObject& card = AddPicture(AddSafeArea(layer), "Card", kCard, "rounded", kPaper).Owner();
  AddText(card, "Heading", kHeading, std::move(heading), kHeadingSize, kCharcoal);
  AddText(card, "Body", kBody, std::move(body), kBodySize, kSlate);
  return {layer, card};
}

void AddSheetButton(const Sheet& sheet, std::string name, std::string caption, float x, Action action) {
  // The clear target takes the touches and the visible face is its child. Buttons are 420 wide, so
  // two in a row need x values at least that far apart.
  Image& target = AddPicture(sheet.card, std::move(name), Bottom(kButtonMargin, kButtonSize, x), {}, kClear);
  SceneObject& face = AddPicture(target.Owner(), "Face", Centred(kButtonSize), "rounded", kAccent).Owner();
  AddText(face, "Label", Centred(kButtonSize), std::move(caption), kButtonTextSize, kWhite);
  MakeTappable(target, std::move(action));
  // This must follow MakeTappable, which adds the Button that is looked up here.
  target.Owner().Get<Button>().face = face;
}

}  // namespace Halcyra::SystemUi
