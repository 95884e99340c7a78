// Builds themed widgets. Each call adds one named child to `parent`, centred unless it says otherwise, and returns
// a Widget to place it with. Sprites and icons go by their names in art/sprites/README.md.
//
//   const Ui ui;
//   auto panel = ui.Dialog(root, {860, 520});
//   dialog.text = ui.Title(panel, "text").Top(90);
//   auto close = ui.PrimaryButton(panel, "btnClose", "OK").Bottom(60);
//   dialog.btnClose = close;
//   dialog.textYes = close.label.Named("textYes");
#pragma once

#include <string>
#include <string_view>

#include "content/kit/Theme.h"
#include "content/kit/Widget.h"
#include "engine/assets/Assets.h"
#include "engine/ui/ScrollView.h"

namespace Halcyra::Content {

class Ui {
 public:
  // GetSprite("coin") is assets/sprites/coin.png.
  const Sprite* GetSprite(std::string_view sprite) const;

  // An empty object that fills its parent.
  Widget<SceneObject> Group(SceneObject& parent, std::string name) const;
  // Fills its parent, hides what lies behind it and blocks touches. `backdrop` is a path inside assets/.
  Widget<SceneObject> Screen(SceneObject& parent, std::string name,
                             std::string_view backdrop = Theme::kLobbyBackdrop) const;
  // A picture that covers its parent at any aspect, undistorted. `path` is one inside assets/.
  Widget<Image> Backdrop(SceneObject& parent, std::string name, std::string_view path) const;
  // The room for controls: clear of the notch, and of an ad at the bottom. Its parent must fill the canvas.
  Widget<SceneObject> SafeArea(SceneObject& parent, float adHeight = Theme::kBannerHeight) const;
  // Dims its whole parent and blocks touches.
  Widget<Image> Scrim(SceneObject& parent, std::string name = "Scrim") const;
  // A nine-sliced ground that blocks touches.
  Widget<Image> Panel(SceneObject& parent, std::string name, std::string_view sprite = "panel") const;
  // A scrim, and on it a panel named "Panel" that pops in, centred above the rectangle ad. Returns the panel, which
  // fits every phone, with room for a close button that overhangs it, while it is at most 900 high.
  Widget<Image> Dialog(SceneObject& parent, Vec2 size, float adHeight = Theme::kRectangleAdTop) const;
  // Fills its parent. Rows go under `->content`, which a GridLayout can size.
  Widget<Halcyra::ScrollView> ScrollView(SceneObject& parent, std::string name) const;

  // At the sprite's own size; another size stretches it.
  Widget<Image> Picture(SceneObject& parent, std::string name, std::string_view sprite) const;
  // A square that shows any sprite undistorted, such as the catalogue icon that the game will put there.
  Widget<Image> Frame(SceneObject& parent, std::string name, float side, const Sprite* sprite = nullptr) const;
  // Icon(row, "Icon", "music") shows icon_music.
  Widget<Image> Icon(SceneObject& parent, std::string name, std::string_view icon) const;

  // A tutorial's tapping hand, which takes no touches. It scales about its fingertip.
  Widget<SceneObject> Hand(SceneObject& parent, std::string name, Vec2 fingertip) const;

  // White with a dark outline, 760 wide and one line high. More text shrinks, unless given a larger Size.
  Widget<Text> Title(SceneObject& parent, std::string name, std::string text = {}) const;
  Widget<Text> Label(SceneObject& parent, std::string name, std::string text = {}) const;

  // Every button sinks when pressed, and takes touches over Theme::kMinTouchSize however small it is drawn.
  // This one is only its sprite, at that sprite's size: a tile, a row, a switch, a star, a chest.
  ButtonWidget PictureButton(SceneObject& parent, std::string name, std::string_view sprite) const;
  ButtonWidget TextButton(SceneObject& parent, std::string name, std::string text, std::string_view sprite) const;
  ButtonWidget PrimaryButton(SceneObject& parent, std::string name, std::string text = {}) const;
  ButtonWidget SecondaryButton(SceneObject& parent, std::string name, std::string text = {}) const;
  // A text button with a picture at its left, such as "coin" before a price.
  ButtonWidget BadgedButton(SceneObject& parent, std::string name, std::string text, std::string_view sprite,
                            std::string_view badge) const;
  ButtonWidget VideoButton(SceneObject& parent, std::string name, std::string text = {}) const;
  // A caption hangs 36 below the button's rectangle.
  ButtonWidget IconButton(SceneObject& parent, std::string name, std::string_view icon, std::string caption = {},
                          std::string_view sprite = "round_off") const;
  // A shop's heading and, left of it, the "btnExit" that is returned. They leave room for the coin bar.
  ButtonWidget Header(SceneObject& safeArea, std::string title, Color accent) const;
  // Red, on the top right corner of a panel.
  ButtonWidget CloseButton(SceneObject& panel, std::string name) const;

  // For both, placing moves the whole, while the component, which bears the name, is the filled image.
  Widget<Image> Bar(SceneObject& parent, std::string name, std::string_view fillSprite = "bar_fill") const;
  // `kind` is "energy", "juice" or "lung". Resize it with Scale.
  Widget<Image> Gauge(SceneObject& parent, std::string name, std::string_view kind, Image::Fill direction) const;

 private:
  Assets& assets = Assets::Current();
};

}  // namespace Halcyra::Content
