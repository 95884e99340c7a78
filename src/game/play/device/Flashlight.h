#pragma once

namespace Halcyra::Ultilities {

// The phone's torch. On a phone that is too old to have one, or whose torch fails, nothing happens.
class Flashlight final {
 public:
  Flashlight() = delete;

  static void SetFlashlight(bool on);
  static void LedON() { SetFlashlight(true); }
  static void LedOFF() { SetFlashlight(false); }
  static void ClearFlash();
  // Only this one minds the player's flash setting.
  static void SwitchFlash();
};

}  // namespace Halcyra::Ultilities
