#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Halcyra::Drive {

class Player;
class Words;

// Answers what is amiss, or nothing if all is as expected.
using Expectation = std::function<std::optional<std::string>(Player&)>;

// Reads what follows `expect`; docs/driver.md lists the forms.
Expectation ParseExpectation(Words& words);

}  // namespace Halcyra::Drive
