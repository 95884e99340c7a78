/*
 * Reads a script line from left to right: each reader takes one word off the front, or throws
 * BadScript while that word is still there to be quoted.
 */
#include "drive/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"

namespace Halcyra::Drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e10;
constexpr double kLongestWait = 1e7;

std::string_view Trimmed(std::string_view text) {
  // Text of blanks alone gives npos, which min cuts to the size, since remove_prefix must not pass
  // the end.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

// A '#' starts a comment even inside a word, so "a#b" reads as "a".
Words::Words(std::string_view line) : rest(Trimmed(line.substr(0, line.find('#')))) {}

std::string_view Words::Peek() const { return rest.substr(0, rest.find_first_of(kBlanks)); }

std::string Words::Word(std::string_view what) {
  if (IsEmpty()) Complain(what);
  std::string word(Peek());
  Skip();
  return word;
}

double Words::Number(std::string_view what) {
  const auto number = ParseDouble(Peek());
  if (!number || std::abs(*number) > kLargestNumber) Complain(what);
  Skip();
  return *number;
}

int Words::Count(std::string_view what) {
  const auto count = ParseInt(Peek());
  if (!count || *count < 0) Complain(what);
  Skip();
  return *count;
}

float Words::Seconds() {
  const auto seconds = ParseDouble(Peek());
  if (!seconds || *seconds < 0 || *seconds > kLongestWait) Complain("seconds");
  Skip();
  return static_cast<float>(*seconds);
}

// A word that differs stays in front, so the caller can try another.
bool Words::Accept(std::string_view word) {
  if (Peek() != word) return false;
  Skip();
  return true;
}

void Words::ExpectEnd() const {
  if (!IsEmpty()) Complain("the end of the line");
}

void Words::Complain(std::string_view expected) const {
  throw BadScript(fmt::format("expected {}, found {}", expected, IsEmpty() ? "nothing" : fmt::format("'{}'", Peek())));
}

// Trimming again keeps a word at the front, as Peek needs: "wait  2" leaves "2", not an empty
// word.
void Words::Skip() { rest = Trimmed(rest.substr(Peek().size())); }

}  // namespace Halcyra::Drive
