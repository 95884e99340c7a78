/*
 * Lays out what the play screens have in common: a background stage, touch input, corner buttons,
 * side panels with sliding strips, and hints. The constructor builds these in a fixed order, since
 * later steps use the groups that earlier ones make, and it writes handles into the screen as it
 * goes. Afterwards the screen's own build function adds strip buttons, sliding panels, shake hints
 * or input modes. Each side keeps a running height of its buttons, and the room for its lane and
 * strips shrinks as that grows.
 */
#include "content/play/PlayScreenBuilder.h"

#include <utility>

#include "content/kit/Bob.h"
#include "content/kit/Pulse.h"
#include "content/kit/TouchTarget.h"
#include "content/play/Rattle.h"
#include "content/play/Strip.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RawImage.h"
#include "game/foundation/ButtonHold.h"
#include "game/play/InputModes.h"
#include "game/play/UIGameplayItem.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"

namespace Halcyra::Content {
namespace {

constexpr float kColumnWidth = 200;
// A button centred in the 200 wide column has this much on either side, so corner buttons inset by
// it line up with those in the side panels.
constexpr float kEdgeMargin = (kColumnWidth - Theme::kIconButtonSize) / 2;
// As far as IconButton hangs a caption below the button's rectangle.
constexpr float kCaptionRoom = 36;
// From one captioned button to the next.
constexpr float kButtonPitch = 196;
// The side panels start one gap below the top corner buttons.
constexpr float kPanelTop = kEdgeMargin + Theme::kIconButtonSize + Theme::kGap;
constexpr float kPanelBottom = kEdgeMargin + kButtonPitch;
// Between the lane and the camera or boost button below it, whose video badge stands out above it.
constexpr float kLaneBottom = kButtonPitch + 36;

constexpr float kStripWidth = 188;
constexpr float kStripParkedDepth = 150;

constexpr Vec2 kHintSize{620, 110};
// On every side, which leaves the text 620 - 48 = 572 by 110 - 48 = 62.
constexpr float kHintPadding = 24;
constexpr float kHintBottom = 60;
constexpr Vec2 kHandPosition{150, -260};
constexpr Vec2 kShakeHintPosition{-230, -200};

// Where a side's edge lies across its parent, and the sign of an x that leads out over that edge.
float EdgeOf(Side side) { return side == Side::Left ? 0 : 1; }
float Outwards(Side side) { return side == Side::Left ? -1 : 1; }

// Both anchors share the edge's x, so the width is absolute. They span y from 0 to 1, so a height
// difference of 0 means as tall as the parent.
void RunAlongEdge(SceneObject& object, Side side, float width) {
  object.SetAnchors({EdgeOf(side), 0}, {EdgeOf(side), 1});
  object.SetSizeDelta({width, 0});
}

// Shows which way the zoom button will take the item: larger, or back to its size. The screen hides the rotate
// button for exactly as long as the item is zoomed, so that button tells which.
class ZoomIcon final : public Component {
 public:
  ZoomIcon(Image& icon, SceneObject& rotateButton)
      : icon(icon),
        rotateButton(rotateButton),
        zoom(Ui().GetSprite("icon_zoom")),
        back(Ui().GetSprite("icon_zoom_back")) {}

 protected:
  // Looked up every frame, so nothing has to tell the icon when the zoom changes.
  void OnLateFrame() override { icon->sprite = rotateButton->IsActiveSelf() ? zoom : back; }

 private:
  Handle<Image> icon;
  Handle<SceneObject> rotateButton;
  const Sprite* zoom;
  const Sprite* back;
};

}  // namespace

PlayScreenBuilder::PlayScreenBuilder(UIGameplayItem& screen, const DataTextureSkin& catalogue, const Style& style)
    : screen(screen), catalogue(catalogue), accent(style.accent) {
  SceneObject& root = screen.Owner();
  // Switched off before anything is added, and nothing in this file switches it on again.
  root.SetActive(false);
  // AddCounter in GunScreen.cpp reads this to choose its icon, so it has to be set by the time the
  // constructor returns.
  screen.typeEquipment = style.item;
  AddStage(style.background);

  SceneObject& controls = ui.SafeArea(root);
  // Must exist before AddFirstPressHint, which adds to it.
  hints = ui.Group(controls, "Hints");
  AddFirstPressHint(style.hint);
  AddSidePanels(controls, style.skinSide);
  AddCorners(controls);
  // On the root, not in the safe area, so that it reaches the screen's very edges.
  screen.flashFrontScreen = ui.Picture(root, "flashFrontScreen", "screen_flash").Stretch().Hidden();
}

void PlayScreenBuilder::AddStage(std::string_view background) {
  SceneObject& root = screen.Owner();
  screen.imgBackground = ui.Backdrop(root, "imgBackground", "backgrounds/" + std::string(background) + ".jpg");

  auto live = ui.Group(root, "backgroundLive").Hidden();
  screen.backgroundLive = live.Add<RawImage>();
  screen.backgroundLiveAspect = live.Add<AspectFitter>();

  // Fills the screen, and comes before the controls so that they lie over it.
  screen.mobileInput = ui.Group(root, "mobileInput").With<TouchTarget>().Add<ButtonHold>();
  screen.playerRect = ui.Group(root, "playerRect");
  effects = ui.Group(root, "Effects");
}

void PlayScreenBuilder::AddCorners(SceneObject& controls) {
  constexpr float kBottom = kEdgeMargin + kCaptionRoom;
  screen.btnBack = ui.IconButton(controls, "btnBack", "back").TopLeft(kEdgeMargin, kEdgeMargin);
  screen.btnSetting = ui.IconButton(controls, "btnSetting", "settings").TopRight(kEdgeMargin, kEdgeMargin);
  auto zoom = ui.IconButton(controls, "btnZoom", "zoom", "Zoom").BottomLeft(kEdgeMargin, kBottom);
  auto rotate = ui.IconButton(controls, "btnRotate", "rotate", "Rotate").BottomRight(kEdgeMargin, kBottom);
  // Watches the rotate button, so both buttons must exist by now.
  zoom.Add<ZoomIcon>(*zoom.icon, rotate);
  screen.btnZoom = zoom;
  screen.btnRotate = rotate;
  header = ui.Group(controls, "Header").Size({680, Theme::kIconButtonSize}).Top(kEdgeMargin);
}

void PlayScreenBuilder::AddSidePanels(SceneObject& controls, Side skinSide) {
  auto band = ui.Group(controls, "SidePanels").Stretch(Insets{.bottom = kPanelBottom, .top = kPanelTop});
  // AddStripButton and AddStrip look their side up in these two, so both are set before the first
  // such call.
  left = AddSidePanel(band, Side::Left, "left");
  right = AddSidePanel(band, Side::Right, "right");
  screen.left = left.object;
  screen.right = right.object;

  // The strips take opposite sides, so each side starts with one strip button, and a later one
  // such as btnColor lands below it.
  const Side backgroundSide = skinSide == Side::Left ? Side::Right : Side::Left;
  screen.btnOtherSkin = AddStripButton(skinSide, "btnOtherSkin", "skin", "Skin");
  screen.shopSkin = AddStrip(skinSide, "shopSkin");
  screen.btnBackground = AddStripButton(backgroundSide, "btnBackground", "background", "Scene");
  screen.shopBackground = AddStrip(backgroundSide, "shopBackground");

  auto camera = ui.IconButton(*left.object, "btnLiveCam", "camera_off", "Camera").Bottom(kCaptionRoom);
  screen.btnLiveCam = camera;
  screen.imgBtnLive = camera.icon.Named("imgBtnLive");

  auto boost = ui.IconButton(*right.object, "btnBoostEnergy", "boost", "Boost", "round_on").Bottom(kCaptionRoom);
  // Negative margins push the badge out by 30 to the left and 20 above. Being under the plate, it
  // sinks with the button.
  ui.Picture(boost.plate, "Badge", "ad_badge").Scale(0.7f).TopLeft(-30, -20);
  screen.btnBoostEnergy = boost;
}

PlayScreenBuilder::SidePanel PlayScreenBuilder::AddSidePanel(SceneObject& controls, Side side, std::string name) const {
  SceneObject& panel = controls.AddChild(std::move(name));
  RunAlongEdge(panel, side, kColumnWidth);
  // With the pivot on the edge the column lies wholly inside its parent: on the right, pivot x 1
  // sits at anchor x 1.
  panel.SetPivot({EdgeOf(side), 0.5f});
  SceneObject& room = ui.Group(panel, "Room");
  // Lane and Strips both fill Room, so resizing Room alone keeps them in step.
  return {panel, room, ui.Group(room, "Lane"), ui.Group(room, "Strips")};
}

ButtonWidget PlayScreenBuilder::AddStripButton(Side side, std::string name, std::string_view icon,
                                               std::string caption) {
  SidePanel& panel = PanelOn(side);
  auto button = ui.IconButton(*panel.object, std::move(name), icon, std::move(caption), "round_tint");
  button.Top(panel.buttonsHeight).plate.Tint(accent);
  panel.buttonsHeight += kButtonPitch;
  // Each button lowers the room's top by another 196, and the lane and strips follow.
  panel.room->Stretch({.bottom = kLaneBottom, .top = panel.buttonsHeight});
  return button;
}

SlidingPanel& PlayScreenBuilder::AddSlidingPanel(Side side, std::string name, float depth) {
  return AddSlidingPanel(*PanelOn(side).strips, side, std::move(name), depth);
}

SlidingPanel& PlayScreenBuilder::AddSlidingPanel(SceneObject& parent, Side side, std::string name, float depth) const {
  auto glass = ui.Panel(parent, std::move(name), "panel_strip");
  RunAlongEdge(glass, side, kStripWidth);
  auto& panel = glass.Add<SlidingPanel>();
  // On the left this parks at -150 and opens at +depth; on the right it parks at +150 and opens at
  // -depth.
  panel.parkedX = Outwards(side) * kStripParkedDepth;
  panel.openX = -Outwards(side) * depth;
  glass.Owner().SetAnchoredX(panel.parkedX);
  return panel;
}

ShopGameplay& PlayScreenBuilder::AddStrip(Side side, std::string name) {
  SceneObject& strip = ui.Group(*PanelOn(side).strips, std::move(name));
  // The strip's group stays put while the panel inside it slides. The lane is the one on the same
  // side.
  return BuildStrip(strip, AddSlidingPanel(strip, side, "rectParent", kStripDepth), *PanelOn(side).lane, catalogue);
}

Widget<Text> PlayScreenBuilder::AddHintLine(SceneObject& hint, std::string text) const {
  auto plate = ui.Picture(hint, "Plate", "pill").Size(kHintSize).Bottom(kHintBottom);
  return ui.Label(plate, "Text", std::move(text)).Stretch(kHintPadding).Tint(accent);
}

void PlayScreenBuilder::AddFirstPressHint(std::string text) {
  auto hint = ui.Group(*hints, "tutorialObject").Hidden();
  ui.Picture(hint, "Hand", "hand").At(kHandPosition).With<Pulse>(0.08f, 0.9f).With<Bob>(10.0f, 0.9f);
  // Kept because AddInputModes hands this label to InputModes, and the screens rename it.
  hintText = AddHintLine(hint, std::move(text));
  screen.tutorialObject = hint;
}

// Unlike the first-press hint, its label is not kept. The reference returned is to the scene's
// object, so it outlives the local widget.
SceneObject& PlayScreenBuilder::AddShakeHint(std::string name, std::string text) {
  auto hint = ui.Group(*hints, std::move(name)).Hidden();
  ui.Picture(hint, "Phone", "shake_hint").At(kShakeHintPosition).With<Rattle>();
  AddHintLine(hint, std::move(text));
  return hint;
}

void PlayScreenBuilder::AddInputModes(SceneObject& parent, std::initializer_list<ModeButton> buttons,
                                      SceneObject& shakeHint) {
  auto column = ui.Group(parent, "Modes").Centered({kColumnWidth, 0});
  auto& grid = column.Add<GridLayout>();
  grid.cellSize = Vec2(Theme::kIconButtonSize);
  // Cell and spacing add up to 196, the same pitch as the strip buttons.
  grid.spacing.y = kButtonPitch - Theme::kIconButtonSize;

  // Meant for one call per screen: a second would add another InputModes and replace the screen's
  // handle to the first.
  auto& modes = screen.Owner().Add<InputModes>();
  modes.screen = screen;
  modes.spriteBtnOn = ui.GetSprite("square_on");
  modes.spriteBtnOff = ui.GetSprite("square_off");
  modes.hintText = hintText;
  modes.shakeHint = shakeHint;
  for (const ModeButton& mode : buttons) {
    const auto button = ui.IconButton(column, mode.name, mode.icon, mode.caption, "square_off");
    // The three lists run in step, so one index gives a mode, its button and its plate. On the
    // racket screen 0 is HOLD and 1 is SHAKE.
    modes.modes.push_back({mode.name, mode.hint});
    modes.BtnInputType.push_back(button);
    modes.ImgInputType.push_back(button.plate);
  }
  screen.inputModes = modes;
}

}  // namespace Halcyra::Content
