/*
 * Formats minutes and seconds, draws a gold reward and tells whether a stored date belongs to an
 * earlier day.
 */
#include "game/foundation/Helper.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace Halcyra::inline Utilities::Helper {
namespace {

constexpr int kMinGoldReward = 100;
// Exclusive, unlike the minimum.
constexpr int kGoldRewardEnd = 250;

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string FormatTime(int minute, int second, bool isSpaceSpecial) {
  if (isSpaceSpecial) return TwoDigits(minute) + "M " + TwoDigits(second) + "S";
  return TwoDigits(minute) + ":" + TwoDigits(second);
}

int GetRandomGoldReward() { return GameRandom().Int(kMinGoldReward, kGoldRewardEnd); }

bool CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
  const std::optional<DateTime> then = DateTime::Parse(stringTimeCheck);
  // Counts from the midnight that began the stored day. After 23:50, ten past midnight is already
  // 24 hours and 10 minutes from it, so the day is new although only 20 minutes have gone by.
  return !then || DateTime::Now() - then->Midnight() >= kSecondsPerDay;
}

}  // namespace Halcyra::inline Utilities::Helper
