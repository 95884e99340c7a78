#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Halcyra::Drive {

// The script itself is wrong, as opposed to the game doing something that the script did not expect.
class BadScript final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one line of a script from left to right. What is missing or malformed throws BadScript.
class Words {
 public:
  explicit Words(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  std::string_view Peek() const;

  // `what` names the word in a complaint, as in "a path".
  std::string Word(std::string_view what);
  double Number(std::string_view what);
  int Count(std::string_view what);
  float Seconds();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // The remainder of the line, which may be empty.
  std::string Rest() { return std::string(std::exchange(rest, {})); }
  void ExpectEnd() const;

  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& choice : choices) {
      if (Accept(choice.first)) return choice.second;
      names.append(names.empty() ? "" : "|").append(choice.first);
    }
    Complain(names);
  }

  [[noreturn]] void Complain(std::string_view expected) const;

 private:
  void Skip();

  std::string_view rest;
};

}  // namespace Halcyra::Drive
