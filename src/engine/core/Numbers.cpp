/*
 * Reads numbers out of text and does int arithmetic that clamps at the ends of the range. Both
 * parsers trim blanks and then demand that the whole rest of the text is one number, so "12px"
 * gives nothing instead of 12.
 */
#include "engine/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace Halcyra {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and is
  // refused, or it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return {};
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  std::string digits(Trimmed(text));
  // Keeps out what strtod would accept on its own: "inf", "nan" and hexadecimal. A comma is
  // refused here too, even where the locale uses one.
  if (digits.empty() || digits.find_first_not_of("+-.0123456789eE") != std::string::npos) return {};

  // The WebAssembly library has no from_chars for doubles, and strtod follows the locale.
  std::replace(digits.begin(), digits.end(), '.', *std::localeconv()->decimal_point);
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  // strtod stops at the first character it cannot use, as in "1-2", and turns "1e999" into
  // infinity. Both give nothing.
  if (*end != '\0' || !std::isfinite(value)) return {};
  return value;
}

// The sum or product of two ints fits in 64 bits, so it is exact before it is clamped.
int SaturatingAdd(int a, int b) { return Saturated(int64_t{a} + b); }

int SaturatingMultiply(int a, int b) { return Saturated(int64_t{a} * b); }

}  // namespace Halcyra
