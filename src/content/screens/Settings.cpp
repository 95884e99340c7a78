#include "content/screens/Settings.h"

#include "content/kit/Ui.h"
#include "game/screens/UiController.h"
#include "game/screens/settings/UISetting.h"

namespace Halcyra::Content {
namespace {

constexpr Vec2 kPanelSize{900, 1040};
constexpr Vec2 kRowSize{790, 130};
constexpr float kFirstRowTop = 146;
constexpr float kRowPitch = 138;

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

  // The whole row is the switch's button.
  float top = kFirstRowTop;
  const auto addRow = [&](const std::string& name, std::string_view icon, std::string label, Handle<Button>& button,
                          Handle<Image>& image) {
    auto row = ui.PictureButton(panel, "btn" + name, "panel_inset").Size(kRowSize).Top(top);
    ui.Icon(row.plate, "Icon", icon).Size(84).Left(Theme::kGap);
    ui.Label(row.plate, "Label", std::move(label)).Size({400, 80}).Left(132).Align(Text::Align::Left);
    image = ui.Picture(row.plate, "img" + name, "switch_on").Size({200, 100}).Right(Theme::kGap);
    button = row;
    top += kRowPitch;
  };
  addRow("Music", "music", "Music", settings.btnMusic, settings.imgMusic);
  addRow("Sound", "sound", "Sound", settings.btnSound, settings.imgSound);
  addRow("Vibration", "vibration", "Vibration", settings.btnVibration, settings.imgVibration);
  addRow("Flash", "torch", "Torch Flash", settings.btnFlash, settings.imgFlash);
  addRow("FlashScreen", "screen_flash", "Screen Flash", settings.btnFlashScreen, settings.imgFlashScreen);

  settings.btnRateUs = ui.BadgedButton(panel, "btnRateUs", "Rate Us", "button_gold", "icon_rate").Bottom(44);
}

}  // namespace Halcyra::Content
