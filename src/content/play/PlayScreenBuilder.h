// Lays out what every play screen has, and fills in the fields of UIGameplay. An item's builder adds the rest:
//
//   auto& screen = ui.Group(canvas, "UiGameplayVape").Add<UIGameplayVape>();
//   PlayScreenBuilder layout(screen, catalogue, {TypeEquipment::VAPE, "lounge", Theme::kVapeAccent, "Hold to Inhale"});
//   screen.btnTank = layout.AddStripButton(Side::Left, "btnTank", "tank", "Tank");
//   screen.shopTank = layout.AddStrip(Side::Left, "shopTank");
//
// Back, settings, zoom and rotate sit in the four corners and stay there. Between them a side panel runs down each
// edge: its strips' buttons at the top, the camera or the boost at the bottom, and a lane for the strips in between.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "content/kit/Ui.h"
#include "game/core/TypeEquipment.h"

namespace Halcyra {
class ShopGameplay;
class SlidingPanel;
class UIGameplayItem;
struct DataTextureSkin;
}  // namespace Halcyra

namespace Halcyra::Content {

enum class Side { Left, Right };

class PlayScreenBuilder {
 public:
  struct Style {
    TypeEquipment item;
    std::string_view background;  // The one that it starts with, by its name in assets/backgrounds.
    Color accent;
    std::string hint;
    Side skinSide = Side::Right;  // The backgrounds are on the other side.
  };

  struct ModeButton {
    std::string name;  // The value name, which the button bears.
    std::string_view icon;
    std::string caption;
    std::string hint;
  };

  static constexpr float kStripDepth = 100;

  // Hides the screen. The hold area becomes its child 2, and the player area child 3.
  PlayScreenBuilder(UIGameplayItem& screen, const DataTextureSkin& catalogue, const Style& style);

  // The room between the back and the settings button, for a gauge or a counter. It is 680 by 144.
  SceneObject& Header() const { return *header; }
  // Fills the screen, above the item and below the controls.
  SceneObject& Effects() const { return *effects; }
  // At least 700 high, and 900 while its side has a single strip button. An open strip covers what lies in it.
  SceneObject& Lane(Side side) const { return *PanelOn(side).lane; }
  // The line of the first-press hint.
  Widget<Text> HintText() const { return hintText; }

  ButtonWidget AddStripButton(Side side, std::string name, std::string_view icon, std::string caption);
  ShopGameplay& AddStrip(Side side, std::string name);
  // A parked glass panel as high as the lane. Open, its middle is `depth` inside the edge of the screen.
  SlidingPanel& AddSlidingPanel(Side side, std::string name, float depth = kStripDepth);
  // A shaking phone above a line of text; hidden.
  SceneObject& AddShakeHint(std::string name, std::string text);
  // A column of buttons in the middle of `parent`, which closes up when one is hidden. The shake mode comes last.
  void AddInputModes(SceneObject& parent, std::initializer_list<ModeButton> buttons, SceneObject& shakeHint);

 private:
  struct SidePanel {
    Handle<SceneObject> object;
    Handle<SceneObject> room;  // What the buttons leave free. The lane and the strips both fill it.
    Handle<SceneObject> lane;
    Handle<SceneObject> strips;
    float buttonsHeight = 0;
  };

  const SidePanel& PanelOn(Side side) const { return side == Side::Left ? left : right; }
  SidePanel& PanelOn(Side side) { return side == Side::Left ? left : right; }

  void AddStage(std::string_view background);
  void AddSidePanels(SceneObject& controls, Side skinSide);
  SidePanel AddSidePanel(SceneObject& controls, Side side, std::string name) const;
  void AddCorners(SceneObject& controls);
  void AddFirstPressHint(std::string text);
  Widget<Text> AddHintLine(SceneObject& hint, std::string text) const;
  SlidingPanel& AddSlidingPanel(SceneObject& parent, Side side, std::string name, float depth) const;

  Ui ui;
  UIGameplayItem& screen;
  const DataTextureSkin& catalogue;
  Color accent;
  SidePanel left;
  SidePanel right;
  Handle<SceneObject> header;
  Handle<SceneObject> effects;
  Handle<SceneObject> hints;
  Widget<Text> hintText;
};

}  // namespace Halcyra::Content
