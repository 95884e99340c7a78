// A moment on the device's local wall clock. Its one text form is "YYYY-MM-DD HH:MM:SS".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halcyra {

inline constexpr double kSecondsPerDay = 86400;

struct DateTime {
  double seconds = 0;  // Since 1970-01-01 00:00:00, local time.

  static DateTime Now();
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToString() const;
  DateTime Midnight() const;
  // From 1 to 366.
  int DayOfYear() const;

  // In seconds.
  friend double operator-(DateTime later, DateTime earlier) { return later.seconds - earlier.seconds; }
};

}  // namespace Halcyra
