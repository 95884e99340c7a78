#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Halcyra::Drive {

// Prints what the phone does, and remembers the lines since the last mark. A pattern stands for a whole line without
// its time; in it, `*` stands for any text.
class Transcript {
 public:
  // Without a stream nothing is printed.
  explicit Transcript(std::ostream* output) : output(output) {}

  void Print(double seconds, std::string line);

  void Mark() { lines.clear(); }
  size_t Count(std::string_view pattern) const;
  // Moves the mark to just after the first match, if there is one.
  bool MarkAfter(std::string_view pattern);

 private:
  std::ostream* output;
  std::vector<std::string> lines;
};

bool Matches(std::string_view text, std::string_view pattern);

}  // namespace Halcyra::Drive
