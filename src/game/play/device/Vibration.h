#pragma once

#include <cstdint>
#include <span>

namespace Halcyra {

// The phone's vibrator. On a phone whose vibrator fails, nothing happens.
class Vibration final {
 public:
  Vibration() = delete;

  // Only this one minds the player's vibration setting.
  static void Vibrate(int64_t milliseconds);
  static void Vibrate();
  // Milliseconds off, on, off and so on. It repeats from the index `repeat`, or not at all for -1.
  static void Vibrate(std::span<const int64_t> pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
};

}  // namespace Halcyra
