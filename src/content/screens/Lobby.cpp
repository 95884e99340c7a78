/*
 * Builds the lobby under a root of its own and hands the buttons, stars and first hand to the
 * lobby component and the hub. Sparkles are spread over the whole screen, while the logo, corner
 * buttons and grid lie in the safe area. Five tiles take the bottom row and the rest of the right
 * column; the stage gets the remaining 1 by 3 cells and is returned to the caller.
 */
#include "content/screens/Lobby.h"

#include "content/kit/Bob.h"
#include "content/kit/Pulse.h"
#include "content/kit/Ui.h"
#include "content/screens/ItemStyle.h"
#include "game/core/DataTextureSkin.h"
#include "game/screens/UiController.h"
#include "game/screens/UiMainLobby.h"

namespace Halcyra::Content {
namespace {

constexpr Vec2 kLogoSize{672, 322};
// The logo's top margin of 14 plus its height of 322, so that the grid begins right where the logo
// ends.
constexpr float kHeaderHeight = 336;

// Below the header lies a grid that stretches with the screen. The companion takes the cells that no tile has.
constexpr Vec2 kGridCells{2, 4};
constexpr float kCellInset = 6;
constexpr float kCaptionMiddle = 66;
// Left, bottom, right, top. The bottom of 110 clears the caption, whose upper edge is at 66 + 38 =
// 104.
constexpr Insets kWindowInsets{118, 110, 118, 32};
// Icons are drawn on the diagonal. Laid flatter, they fill the wide window of a short screen.
constexpr float kIconTurn = -20;
constexpr float kIconScale = 1.36f;

struct Sparkle {
  Vec2 anchor;
  float size;
};

constexpr std::array<Sparkle, 6> kSparkles{{{{0.2f, 0.86f}, 70},
                                            {{0.82f, 0.882f}, 70},
                                            {{0.06f, 0.76f}, 80},
                                            {{0.45f, 0.78f}, 56},
                                            {{0.05f, 0.44f}, 56},
                                            {{0.46f, 0.5f}, 76}}};

// Cells are counted from the bottom left.
void PlaceInGrid(SceneObject& object, Vec2 cell, Vec2 span = Vec2(1)) {
  object.Stretch({kCellInset, kCellInset, kCellInset, kCellInset});
  // Anchors are fractions of the grid: cell {1, 2} runs from (0.5, 0.5) to (1, 0.75). The inset on
  // each side leaves 12 between neighbours.
  object.SetAnchors(cell / kGridCells, (cell + span) / kGridCells);
}

// It shows the skin that every launch equips.
ButtonWidget AddTile(SceneObject& grid, const ItemStyle& style, Vec2 cell, const DataTextureSkin& catalogue) {
  const Ui ui;
  auto tile = ui.PictureButton(grid, std::string("btn") + style.shopName, style.tile);
  PlaceInGrid(tile, cell);
  // Gives each tile a phase of its own, so that the icons do not bob in step: {1, 0} gets 0.125
  // and {1, 3} gets 0.875.
  const float phase = (cell.y + cell.x * 0.5f) / kGridCells.y;
  // The catalogue must have at least one icon for the item, since back() takes the last.
  ui.Frame(tile.plate, "Icon", 0, catalogue.GetIcons(style.item).back())
      .Stretch(kWindowInsets)
      .Turn(kIconTurn)
      .Scale(kIconScale)
      .With<Bob>(7.0f, 3.0f, phase);
  ui.Label(tile.plate, "Label", style.title)
      .Size({420, 76})
      .Bottom(kCaptionMiddle - 38)
      .FontSize(Theme::kButtonTextSize);
  return tile;
}

void AddSparkles(SceneObject& root, UI::UiMainLobby& lobby) {
  const Ui ui;
  for (const Sparkle& sparkle : kSparkles) {
    // Read before the push below, so each star's phase is 0.37 past that of the star before.
    const float phase = static_cast<float>(lobby.canvasAnim.size()) * 0.37f;
    auto star = ui.Picture(root, "Sparkle", "sparkle").Size(sparkle.size).Anchor(sparkle.anchor).Tint(Theme::kGold);
    lobby.canvasAnim.push_back(star.Additive().With<Pulse>(0.5f, 2.2f, phase).With<Bob>(12.0f, 4.0f, phase));
  }
}

}  // namespace

SceneObject& BuildLobby(SceneObject& screens, UI::UiController& hub, const DataTextureSkin& catalogue) {
  const Ui ui;
  auto root = ui.Screen(screens, "UiMainLobby");
  auto& lobby = root.Add<UI::UiMainLobby>();
  hub.UiMainLobby = lobby;
  AddSparkles(root, lobby);

  auto room = ui.SafeArea(root);
  ui.Picture(room, "Logo", "logo").Size(kLogoSize).Top(14).With<Bob>(5.0f, 4.0f);
  lobby.btnShopGirl = ui.IconButton(room, "btnShopGirl", "companion").TopLeft(Theme::kMargin, Theme::kMargin);
  lobby.btnSetting = ui.IconButton(room, "btnSetting", "settings").TopRight(Theme::kMargin, Theme::kMargin);

  auto grid = ui.Group(room, "Grid").Stretch({Theme::kGap, Theme::kGap / 2, Theme::kGap, kHeaderHeight});
  SceneObject& stage = ui.Group(grid, "Stage");
  PlaceInGrid(stage, {0, 1}, {1, 3});
  lobby.btnShopRacket = AddTile(grid, kRacketStyle, {0, 0}, catalogue);
  lobby.btnShopVape = AddTile(grid, kVapeStyle, {1, 0}, catalogue);
  lobby.btnShopSaber = AddTile(grid, kSaberStyle, {1, 1}, catalogue);
  lobby.btnShopGun = AddTile(grid, kGunStyle, {1, 2}, catalogue);
  lobby.btnShopSpecialGun = AddTile(grid, kSpecialGunStyle, {1, 3}, catalogue);
  // The hand hangs on the special gun tile, so that button must be assigned first.
  hub.tutHand = ui.Hand(lobby.btnShopSpecialGun->Owner(), "tutHand", {96, 64}).Turn(22).Scale(0.68f);
  return stage;
}

}  // namespace Halcyra::Content
