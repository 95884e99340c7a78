/*
 * Builds an overlay with two icons and, late in each frame, sets their opacity from the phone's
 * torch and vibrator. The component only reads the phone, by reference, so the phone has to
 * outlive it.
 */
#include "hosts/desktop/Indicators.h"

#include <algorithm>

#include "content/kit/Ui.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "hosts/desktop/DesktopPhone.h"

namespace Halcyra {
namespace {

constexpr int kSortingOrder = 1000;
constexpr float kIconSize = 60;
constexpr float kTopMargin = 6;
constexpr float kOffsetFromMiddle = 40;
// A shot's flash lasts two frames, too short to notice without an afterglow.
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void Indicators::Show(const DesktopPhone& phone) {
  SystemLayer().Build("Indicators", nullptr, [&phone](SceneObject& root) {
    Canvas::AddTo(root, kSortingOrder);
    const auto addIcon = [&root](const char* icon, float x) {
      // The icons start fully transparent, so neither shows until its device first turns on.
      return Content::Ui()
          .Icon(root, icon, icon)
          .Size(kIconSize)
          .Top(kTopMargin, x)
          .Tint(WithAlpha(Content::Theme::kGold, 0));
    };
    auto& indicators = root.Add<Indicators>(phone);
    indicators.torch = addIcon("torch", -kOffsetFromMiddle);
    indicators.vibrator = addIcon("vibration", kOffsetFromMiddle);
  });
}

void Indicators::OnLateFrame() {
  Light(*torch, phone.IsTorchOn());
  Light(*vibrator, phone.IsVibrating());
}

void Indicators::Light(Image& icon, bool isOn) const {
  // Lights at once but fades linearly. At 60 frames a second each frame takes off about 0.11, so
  // an icon is gone after about 9 frames.
  icon.color.a = isOn ? 1 : std::max(0.0f, icon.color.a - UnscaledFrameTime() / kFadeSeconds);
}

}  // namespace Halcyra
