/*
 * Builds the light saber and electric racket play screens, which share an energy gauge in the
 * header. Each function makes the screen's component first, then a PlayScreenBuilder, whose
 * constructor lays out the common parts, and then adds its own parts through that builder. The
 * saber gets a colour slider and a shake hint, the racket gets input modes and its flies. The
 * screen's handles are filled on the way, and the caller gets the component back.
 */
#include "content/play/EnergyScreens.h"

#include <tuple>

#include "content/items/Rackets.h"
#include "content/kit/Pulse.h"
#include "content/kit/TouchTarget.h"
#include "content/play/PlayScreenBuilder.h"
#include "content/play/Strip.h"
#include "engine/assets/DataFile.h"
#include "engine/ui/Slider.h"
#include "game/foundation/Helper.h"
#include "game/play/racket/UIGameplayRacket.h"
#include "game/play/saber/UIGameplaySaber.h"
#include "game/play/strips/ShopGameplay.h"
#include "game/play/strips/SlidingPanel.h"

namespace Halcyra::Content {
namespace {

constexpr float kBoostLabelY = -78;
// How far in from the edge the open panel's x lies. It is on the right, so it opens at -85.
constexpr float kColorPanelDepth = 85;
// Left, bottom, right, top. In a sliding panel 188 wide this leaves a bar of 188 - 54 - 54 = 80.
constexpr Insets kHueBarInsets{54, 70, 54, 70};

void AddEnergyGauge(SceneObject& header, UIGameplayEnergy& screen, Color accent) {
  const Ui ui;
  // The gauge's component is its filled image, so the tint colours the fill alone.
  screen.imgEnergy = ui.Gauge(header, "imgEnergy", "energy", Image::Fill::FromLeft).Tint(accent);
  auto boost = ui.Title(header, "textBoostEnergy", "Energy x2").Size({320, 70}).At({0, kBoostLabelY});
  screen.textBoostEnergy = boost.FontSize(Theme::kLabelSize).Tint(Theme::kGold).With<Pulse>().Hidden();
}

// The whole panel takes the finger, since the bar alone would be too narrow for it.
void AddColorPanel(PlayScreenBuilder& layout, UIGameplaySaber& screen) {
  const Ui ui;
  screen.btnColor = layout.AddStripButton(Side::Right, "btnColor", "colour", "Colour");
  screen.colorRectTransform = layout.AddSlidingPanel(Side::Right, "colorRectTransform", kColorPanelDepth);
  auto slider = ui.Group(screen.colorRectTransform->Owner(), "sliderColor").With<TouchTarget>();
  screen.sliderColor = slider.Add<Slider>();
  auto bar = ui.Picture(slider, "Track", "hue_bar").Stretch(kHueBarInsets);
  screen.sliderColor->track = bar;
  screen.sliderColor->knob = ui.Picture(bar, "Knob", "hue_knob");
}

}  // namespace

UIGameplay& BuildSaberScreen(SceneObject& canvas, const DataTextureSkin& catalogue) {
  auto& screen = Ui().Group(canvas, "UiGameplaySaber").Add<UIGameplaySaber>();
  PlayScreenBuilder layout(screen, catalogue,
                           {TypeEquipment::LIGHT_SABER, "nebula", Theme::kSaberAccent, "Hold to Ignite"});
  AddEnergyGauge(layout.Header(), screen, Theme::kSaberAccent);
  AddColorPanel(layout, screen);
  // Renames the label that the builder made for the first-press hint; it adds no second one.
  screen.tutorialSaberText = layout.HintText().Named("tutorialSaberText");
  screen.tutorialSaberShake = layout.AddShakeHint("tutorialSaberShake", "Shake to Swing");
  return screen;
}

UIGameplay& BuildRacketScreen(SceneObject& canvas, const DataTextureSkin& catalogue) {
  auto& screen = Ui().Group(canvas, "UiGameplayRacket").Add<UIGameplayRacket>();
  PlayScreenBuilder layout(screen, catalogue,
                           {TypeEquipment::ELECTRIC_RACKET, "forest", Theme::kRacketAccent, Helper::tap_to_fire});
  AddEnergyGauge(layout.Header(), screen, Theme::kRacketAccent);
  layout.HintText().Named("tutorialRacketText");
  layout.AddInputModes(
      layout.Lane(Side::Right),
      {{"HOLD", "hold", "Hold", Helper::tap_to_fire}, {"SHAKE", "shake", "Shake", Helper::shake_to_fire}},
      layout.AddShakeHint("tutorialRacketShake", Helper::shake_to_fire));
  // The builder's constructor fills both shop handles, so these calls must come after it.
  AddComingSoon(*screen.shopSkin);
  AddComingSoon(*screen.shopBackground);
  // Order counts: the first fly returned goes to flyPrefab1, the second to flyPrefab2.
  std::tie(screen.flyPrefab1, screen.flyPrefab2) = LoadFlies(DataFile::Load("data/rackets.json").Root());
  return screen;
}

}  // namespace Halcyra::Content
