/*
 * Builds the vape's play screen by adding to the common layout a tank strip on the left, a juice
 * strip on the right, lungs in the header and smoke among the effects. The layout has to be made
 * first, since the strips, the header and the effects all come from it.
 */
#include "content/play/VapeScreen.h"

#include "content/kit/Pulse.h"
#include "content/play/PlayScreenBuilder.h"
#include "content/play/VapeSmoke.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/vape/UIGameplayVape.h"

namespace Halcyra::Content {
namespace {

constexpr float kLungScale = 0.8f;
// Scaled by kLungScale this comes to about 179 units, which is more than the header's height of
// 144.
constexpr float kLungSize = 224;
// To the left, since the tip of a zoomed vape reaches up into the middle of the header.
constexpr float kLungX = -235;

void AddLungs(SceneObject& header, UIGameplayVape& screen) {
  const Ui ui;
  auto lungs = ui.Group(header, "Lungs").Size(kLungSize).Top(0, kLungX).Scale(kLungScale);
  // Added before the lung gauge, so that the glow lies behind it.
  screen.FxGlowLung = ui.Picture(lungs, "FxGlowLung", "lung_glow").With<Pulse>(0.1f, 0.3f).Hidden();
  screen.imgLung = ui.Gauge(lungs, "imgLung", "lung", Image::Fill::FromBottom);
}

}  // namespace

UIGameplay& BuildVapeScreen(SceneObject& canvas, const DataTextureSkin& catalogue) {
  auto& screen = Ui().Group(canvas, "UiGameplayVape").Add<UIGameplayVape>();
  PlayScreenBuilder layout(screen, catalogue, {TypeEquipment::VAPE, "lounge", Theme::kVapeAccent, "Hold to Inhale"});
  screen.btnTank = layout.AddStripButton(Side::Left, "btnTank", "tank", "Tank");
  screen.shopTank = layout.AddStrip(Side::Left, "shopTank");
  screen.btnJuice = layout.AddStripButton(Side::Right, "btnJuice", "juice", "Juice");
  screen.shopJuice = layout.AddStrip(Side::Right, "shopJuice");
  AddLungs(layout.Header(), screen);
  BuildVapeSmoke(layout.Effects(), screen);
  return screen;
}

}  // namespace Halcyra::Content
