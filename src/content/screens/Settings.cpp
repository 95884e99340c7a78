/*
 * Builds the hidden settings panel and gives its component to the hub. Five switch tiles and a
 * rate button fill a grid of two columns in the order in which they are added. The component
 * receives the buttons, the switch pictures, and the on and off sprites with which a switch can be
 * redrawn.
 */
#include "content/screens/Settings.h"

#include "content/kit/Ui.h"
#include "game/screens/UiController.h"
#include "game/screens/settings/UISetting.h"

namespace Halcyra::Content {
namespace {

// Two columns of tiles, the rate button taking the last, so that the panel fits above the rectangle ad on every
// phone.
constexpr Vec2 kTileSize{384, 200};
constexpr float kTileGap = 20;
constexpr float kFirstTileTop = 144;
constexpr float kBottomPadding = 60;
constexpr int kTileRows = 3;
// The height is 144 + 3 * 200 + 2 * 20 + 60 = 844. A seventh tile would need kTileRows raised to
// 4.
constexpr Vec2 kPanelSize{900, kFirstTileTop + kTileRows* kTileSize.y + (kTileRows - 1) * kTileGap + kBottomPadding};

// The centre's x, and the top edge's distance from the panel's top.
constexpr Vec2 TileTop(int index) {
  const int row = index / 2;
  // Even indices go left of the middle, odd ones right: index 3 is row 1, column 0.5, which gives
  // x = 202 and a top of 364.
  const float column = static_cast<float>(index % 2) - 0.5f;
  return {column * (kTileSize.x + kTileGap), kFirstTileTop + static_cast<float>(row) * (kTileSize.y + kTileGap)};
}

}  // namespace

void BuildSettings(SceneObject& screens, UI::UiController& hub) {
  const Ui ui;
  auto root = ui.Group(screens, "uISetting").Hidden();
  auto& settings = root.Add<UI::UISetting>();
  hub.uISetting = settings;
  settings.spriteOn = ui.GetSprite("switch_on");
  settings.spriteOff = ui.GetSprite("switch_off");

  auto panel = ui.Dialog(root, kPanelSize);
  ui.Title(panel, "Title", "Settings").Top(36);
  ui.CloseButton(panel, "btnExit")->clicked.Add(&settings, &UI::UISetting::Close);

  // The whole tile is the switch's button.
  int index = 0;
  const auto addTile = [&](const std::string& name, std::string_view icon, std::string label, Handle<Button>& button,
                           Handle<Image>& image) {
    // Each call takes the next cell, so the order of the calls below is the order on the screen.
    const Vec2 top = TileTop(index++);
    // Top takes the distance from the top first and the sideways offset second, the reverse of the
    // vector's order.
    auto tile = ui.PictureButton(panel, "btn" + name, "panel_inset").Size(kTileSize).Top(top.y, top.x);
    ui.Label(tile.plate, "Label", std::move(label)).Size({kTileSize.x - 40, 70}).Top(22).FontSize(46);
    ui.Icon(tile.plate, "Icon", icon).Size(84).BottomLeft(38, 32);
    image = ui.Picture(tile.plate, "img" + name, "switch_on").Size({200, 100}).BottomRight(30, 26);
    button = tile;
  };
  addTile("Music", "music", "Music", settings.btnMusic, settings.imgMusic);
  addTile("Sound", "sound", "Sound", settings.btnSound, settings.imgSound);
  addTile("Vibration", "vibration", "Vibration", settings.btnVibration, settings.imgVibration);
  addTile("Flash", "torch", "Torch Flash", settings.btnFlash, settings.imgFlash);
  addTile("FlashScreen", "screen_flash", "Screen Flash", settings.btnFlashScreen, settings.imgFlashScreen);

  // After five tiles the index is 5, the right cell of the last row.
  const Vec2 top = TileTop(index);
  auto rate = ui.BadgedButton(panel, "btnRateUs", "Rate Us", "button_gold", "icon_rate");
  settings.btnRateUs = rate.Size(kTileSize).Top(top.y, top.x);
}

}  // namespace Halcyra::Content
