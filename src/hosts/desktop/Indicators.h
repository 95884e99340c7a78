#pragma once

#include "engine/scene/Component.h"

namespace Halcyra {

class DesktopPhone;
class Image;

// Two small icons at the top of the screen, which light up in place of the torch and the vibrator.
class Indicators final : public Component {
 public:
  Handle<Image> torch;
  Handle<Image> vibrator;

  // Puts them above everything else of the present run. They take no touches.
  static void Show(const DesktopPhone& phone);

  explicit Indicators(const DesktopPhone& phone) : phone(phone) {}

 private:
  void OnLateFrame() override;
  void Light(Image& icon, bool isOn) const;

  const DesktopPhone& phone;
};

}  // namespace Halcyra
