/*
 * Sends each request to the phone's vibrator through UsePhoneService, under one service name.
 */
#include "game/play/device/Vibration.h"

#include "game/core/PlayerDataManager.h"
#include "game/play/device/PhoneService.h"

namespace Halcyra {
namespace {

constexpr const char* kService = "vibrator";
constexpr int64_t kDefaultMilliseconds = 500;

void Pulse(int64_t milliseconds) {
  UsePhoneService(kService, [milliseconds](Phone& phone) { phone.Vibrator().Vibrate(milliseconds); });
}

}  // namespace

void Vibration::Vibrate(int64_t milliseconds) {
  if (PlayerDataManager::GetVibrationSetting()) Pulse(milliseconds);
}

// Calls Pulse directly, because the overload above would drop the pulse when the setting is off.
void Vibration::Vibrate() { Pulse(kDefaultMilliseconds); }

void Vibration::Vibrate(std::span<const int64_t> pattern, int repeat) {
  // The capture copies the span and not its numbers, so the caller's array must live until this
  // has run.
  UsePhoneService(kService, [pattern, repeat](Phone& phone) { phone.Vibrator().Vibrate(pattern, repeat); });
}

void Vibration::Cancel() {
  UsePhoneService(kService, [](Phone& phone) { phone.Vibrator().Cancel(); });
}

}  // namespace Halcyra
