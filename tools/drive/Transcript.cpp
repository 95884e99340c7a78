/*
 * Prints each event with its time but stores it without, so patterns are matched against the bare
 * lines kept since the last mark.
 */
#include "drive/Transcript.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halcyra::Drive {

void Transcript::Print(double seconds, std::string line) {
  // One event is one line, whatever a stored text or an error holds.
  std::replace(line.begin(), line.end(), '\n', ' ');
  if (output) *output << fmt::format("{:.3f} {}\n", seconds, line);
  lines.push_back(std::move(line));
}

size_t Transcript::Count(std::string_view pattern) const {
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [pattern](const std::string& line) { return Matches(line, pattern); }));
}

bool Transcript::MarkAfter(std::string_view pattern) {
  const auto match =
      std::find_if(lines.begin(), lines.end(), [pattern](const std::string& line) { return Matches(line, pattern); });
  if (match == lines.end()) return false;
  // The matched line goes too, so one event can't satisfy two calls in a row.
  lines.erase(lines.begin(), match + 1);
  return true;
}

bool Matches(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The star may stand for nothing, even at the end of the text: "ab*" matches "ab" at resume 2,
  // where an empty rest meets an empty pattern.
  for (size_t resume = star; resume <= text.size(); ++resume) {
    if (Matches(text.substr(resume), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace Halcyra::Drive
