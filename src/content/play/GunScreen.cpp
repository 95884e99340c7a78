#include "content/play/GunScreen.h"

#include "content/play/PlayScreenBuilder.h"
#include "game/foundation/Helper.h"
#include "game/play/gun/UIGameplayGun.h"

namespace Halcyra::Content {
namespace {

constexpr Vec2 kCounterSize{240, 110};
// The screen sets the mode panel's anchored y, and its height as a difference from its parent's. In a frame of this
// height, lowered by this much, the panel is as tall as four buttons and in the middle of its lane.
constexpr Vec2 kModeFrameSize{200, 2260};
constexpr float kModeFrameY = -140;

// At the left, out of the way of the muzzle.
void AddCounter(SceneObject& header, UIGameplayGun& screen, Color accent) {
  const Ui ui;
  auto counter = ui.Picture(header, "Counter", "pill").Size(kCounterSize).Left(0);
  ui.Icon(counter, "Icon", screen.typeEquipment == TypeEquipment::GUN ? "bullet" : "energy")
      .Size(80)
      .Left(14)
      .Tint(accent);
  screen.txtBullet = ui.Title(counter, "txtBullet").Stretch({90, 0, 20, 0}).FontSize(64);
}

void AddFireModes(PlayScreenBuilder& layout, UIGameplayGun& screen) {
  const Ui ui;
  auto frame = ui.Group(layout.Lane(Side::Right), "ModeFrame").Centered(kModeFrameSize).At({0, kModeFrameY});
  screen.ShopRight = ui.Group(frame, "ShopRight");
  layout.HintText().Named("tutorialGunText");
  layout.AddInputModes(*screen.ShopRight,
                       {{"SINGLE", "single", "Single", Helper::tap_to_fire},
                        {"BURST", "burst", "Burst", Helper::tap_to_fire},
                        {"AUTO", "auto", "Auto", Helper::tap_of_hold_to_fire},
                        {"SHAKE", "shake", "Shake", Helper::shake_to_fire}},
                       layout.AddShakeHint("tutorialGunShake", Helper::shake_to_fire));
}

}  // namespace

UIGameplay& BuildGunScreen(SceneObject& canvas, const DataTextureSkin& catalogue, TypeEquipment item) {
  const bool isSpecial = item == TypeEquipment::SPECIAL_GUN;
  const Color accent = isSpecial ? Theme::kSpecialGunAccent : Theme::kGunAccent;
  auto& screen = Ui().Group(canvas, isSpecial ? "UiGameplaySpecialGun" : "UiGameplayGun").Add<UIGameplayGun>();
  PlayScreenBuilder layout(screen, catalogue,
                           {item, isSpecial ? "hangar" : "range", accent, Helper::tap_of_hold_to_fire, Side::Left});
  AddCounter(layout.Header(), screen, accent);
  AddFireModes(layout, screen);
  return screen;
}

}  // namespace Halcyra::Content
