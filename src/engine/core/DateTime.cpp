/*
 * Turns a count of local seconds into calendar fields and back, taking each day as 86400 seconds
 * and no time zone into account. Parse checks the shape of the text before the ranges of its
 * fields. The other conversions split a moment at the floor of its day, so those before 1970 work
 * too.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Platform.h"

namespace Halcyra {
namespace {

namespace chrono = std::chrono;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

chrono::sys_days DayOf(DateTime moment) {
  // A cast alone would round toward zero: -1 second must fall on day -1, 1969-12-31, and not on
  // day 0.
  return chrono::sys_days(chrono::days(static_cast<int>(std::floor(moment.seconds / kSecondsPerDay))));
}

bool HasTextForm(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  if (text.size() != kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the form stands for any digit; the other characters must match exactly.
    if (kForm[i] == '0' ? !isDigit : text[i] != kForm[i]) return false;
  }
  return true;
}

}  // namespace

DateTime DateTime::Now() { return {Platform::Current().clocks.Now()}; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (!HasTextForm(text)) return {};
  // The form check has left only digits in these places, so no field can be negative and the
  // ranges need no lower bound.
  const auto field = [text](size_t start, size_t digits) { return ParseInt(text.substr(start, digits)).value_or(0); };

  const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
  const int hour = field(11, 2);
  const int minute = field(14, 2);
  const int second = field(17, 2);
  // The calendar check refuses days such as 2023-02-29.
  if (!date.ok() || hour >= kHoursPerDay || minute >= kSecondsPerMinute || second >= kSecondsPerMinute) return {};

  const auto days = static_cast<double>(chrono::sys_days(date).time_since_epoch().count());
  return DateTime{days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second};
}

std::string DateTime::ToString() const {
  const chrono::year_month_day date(DayOf(*this));
  // Drops the fraction of a second: 3725.9 past midnight becomes 3725, which prints as 01:02:05.
  const int ofDay = static_cast<int>(*this - Midnight());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay / kSecondsPerHour,
                     ofDay % kSecondsPerHour / kSecondsPerMinute, ofDay % kSecondsPerMinute);
}

DateTime DateTime::Midnight() const { return {std::floor(seconds / kSecondsPerDay) * kSecondsPerDay}; }

int DateTime::DayOfYear() const {
  const chrono::sys_days day = DayOf(*this);
  const chrono::sys_days newYear = chrono::year_month_day(day).year() / 1 / 1;
  // January 1 is zero days from itself, hence the 1: February 1 is 31 days later and so day 32.
  return static_cast<int>((day - newYear).count()) + 1;
}

}  // namespace Halcyra
