/*
 * Switches the phone's torch, by way of UsePhoneService, on Android levels from 23 up. SwitchFlash
 * and ClearFlash remember in Torch whether it should be lit; SetFlashlight, and LedON and LedOFF
 * through it, leave that memory alone.
 */
#include "game/play/device/Flashlight.h"

#include <string_view>

#include "engine/core/Numbers.h"
#include "engine/core/RunLocal.h"
#include "game/core/PlayerDataManager.h"
#include "game/play/device/PhoneService.h"

namespace Halcyra::Ultilities {
namespace {

constexpr int kFirstLevelWithTorch = 23;

// 33 for "Android OS 13 / API-33"; 0 if the text names no level.
int ReadApiLevel(std::string_view operatingSystem) {
  constexpr std::string_view kMark = "API-";
  constexpr size_t kDigits = 2;
  const size_t mark = operatingSystem.find(kMark);
  if (mark == std::string_view::npos) return 0;
  return ParseInt(operatingSystem.substr(mark + kMark.size(), kDigits)).value_or(0);
}

struct Torch {
  int androidVersion = ReadApiLevel(Platform::Current().phone.OperatingSystem());
  bool flashState = false;
};

}  // namespace

void Flashlight::SetFlashlight(bool on) {
  if (RunLocal<Torch>().androidVersion < kFirstLevelWithTorch) return;
  UsePhoneService("torch", [on](Phone& phone) {
    CameraService& cameraManager = phone.Camera();
    // at(0) throws when no camera is listed, and UsePhoneService logs that instead of passing it
    // on.
    cameraManager.SetTorchMode(cameraManager.GetCameraIdList().at(0), on);
  });
}

void Flashlight::ClearFlash() {
  RunLocal<Torch>().flashState = false;
  LedOFF();
}

void Flashlight::SwitchFlash() {
  bool& flashState = RunLocal<Torch>().flashState;
  // With the setting off, a switch always clears, even when the flag is already false.
  if (flashState || !PlayerDataManager::GetFlashSetting()) {
    ClearFlash();
  } else {
    flashState = true;
    LedON();
  }
}

}  // namespace Halcyra::Ultilities
