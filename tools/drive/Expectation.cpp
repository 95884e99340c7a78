/*
 * Turns the words after `expect` or `within` into a function that judges the running game and
 * answers with a complaint, or with nothing. ParseExpectation picks a parser by the first word,
 * and that parser reads the rest at once. The returned function looks everything up afresh on each
 * call, because `within` calls it again frame after frame. So something missing is reported as a
 * verdict rather than thrown, which lets the wait go on until it appears. Comparison is shared by
 * the forms that weigh a value.
 */
#include "drive/Expectation.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "drive/Words.h"
#include "engine/core/Numbers.h"
#include "game/core/PlayerDataManager.h"

namespace Halcyra::Drive {
namespace {

using Verdict = std::optional<std::string>;

// Numbers closer than this count as equal: 0.333 meets an expected 0.33, but 0.34 does not.
constexpr double kTolerance = 0.005;

// Compares as numbers where both sides are numbers, and otherwise as a text with a pattern.
class Comparison {
 public:
  explicit Comparison(Words& words) {
    for (const char* candidate : {"=", "!=", "<", "<=", ">", ">="}) {
      // Once a relation is found no more words are tried, so a value that itself begins with an
      // operator stays whole.
      if (relation.empty() && words.Accept(candidate)) relation = candidate;
    }
    // The operator may be left out: `state A text hello` means the same as `state A text = hello`.
    if (relation.empty()) relation = "=";
  }

  Comparison& With(std::string value) {
    wanted = std::move(value);
    return *this;
  }

  Verdict Judge(std::string_view subject, const std::string& actual) const {
    if (Holds(actual)) return {};
    return fmt::format("{} is {}; expected {} {}", subject, actual, relation, wanted);
  }

 private:
  // Equality is settled first, within the tolerance, and the order of the tests matters. An actual
  // 4.998 against 5 counts as equal, so it passes `<=` and fails `<`. An actual 3 against 5 is
  // unequal and smaller, so it passes the relations that start with `<`.
  bool Holds(const std::string& actual) const {
    const auto a = ParseDouble(actual);
    const auto b = ParseDouble(wanted);
    const bool isEqual = a && b ? std::abs(*a - *b) < kTolerance : Matches(actual, wanted);
    // Has to come before the next test, since `!=` ends with `=` too.
    if (relation == "!=") return !isEqual;
    if (isEqual) return relation.ends_with('=');
    // Texts have no order, so unequal ones fail here. A plain `=` starts with neither sign and
    // fails as well.
    return a && b && relation.starts_with(*a < *b ? '<' : '>');
  }

  std::string relation;
  std::string wanted;
};

Expectation OfMember(std::string path, std::string member, Comparison comparison) {
  return [=](Player&) -> Verdict {
    const SceneObject* object = FindObject(path);
    if (!object) return "there is no " + path;
    const nlohmann::ordered_json state = FullStateOf(*object);
    // The state is const, and its operator[] must not be given a key that is absent.
    if (!state.contains(member)) return fmt::format("{} has no {}", path, member);
    const nlohmann::ordered_json& value = state[member];
    // dump() would put quotes around a string, so strings are taken as they are. Other values are
    // dumped, which turns a boolean into the `true` or `false` that Visibility compares with.
    return comparison.Judge(path + ' ' + member, value.is_string() ? value.get<std::string>() : value.dump());
  };
}

Expectation State(Words& words) {
  std::string path = words.Word("a path");
  std::string member = words.Word("a member");
  Comparison comparison(words);
  return OfMember(std::move(path), std::move(member), comparison.With(words.Rest()));
}

// A template argument rather than a parameter, so that both forms fit the one Parser signature.
template <bool IsVisible>
Expectation Visibility(Words& words) {
  std::string path = words.Word("a path");
  // A stand-alone line with just the operator, to build the Comparison without touching the
  // script's words.
  Words equals("=");
  return OfMember(std::move(path), "visible", Comparison(equals).With(IsVisible ? "true" : "false"));
}

// Stricter than `hidden`, which needs the object to exist and be inactive: here it must not exist.
Expectation Absent(Words& words) {
  return [path = words.Word("a path")](Player&) { return FindObject(path) ? Verdict(path + " exists") : Verdict(); };
}

Expectation Touchable(Words& words) {
  return [path = words.Word("a path")](Player&) -> Verdict {
    SceneObject* object = FindObject(path);
    const Verdict obstacle = object ? ObstacleTo(*object) : "it does not exist";
    return obstacle ? Verdict(fmt::format("{} cannot be touched: {}", path, *obstacle)) : Verdict();
  };
}

Expectation Pref(Words& words) {
  const std::string key = words.Word("a key");
  Comparison comparison(words);
  comparison.With(words.Rest());
  return [=](Player&) {
    const Preferences::Value* value = Prefs().Find(key);
    const auto toText = [](const auto& held) { return fmt::format("{}", held); };
    // A missing key reads as the text `unset`, so `pref Gold = unset` checks that nothing is
    // stored.
    return comparison.Judge(key, value ? std::visit(toText, *value) : "unset");
  };
}

Expectation Torch(Words& words) {
  const bool on = words.OneOf<bool>({{"on", true}, {"off", false}});
  return [on](Player& player) {
    return player.host.phone.IsTorchOn() == on ? Verdict() : Verdict(on ? "the torch is off" : "the torch is on");
  };
}

// Every launch equips the last skin of each item but the racket, so a script need not know how many there are.
Expectation LastSkin(Words& words) {
  const auto item = words.OneOf<TypeEquipment>({{"GUN", TypeEquipment::GUN},
                                                {"VAPE", TypeEquipment::VAPE},
                                                {"SPECIAL_GUN", TypeEquipment::SPECIAL_GUN},
                                                {"LIGHT_SABER", TypeEquipment::LIGHT_SABER}});
  return [item](Player&) -> Verdict {
    const Handle<PlayerDataManager> data = PlayerDataManager::Instance();
    if (!data) return "there is no player data yet";
    // Skins count from 0: with 12 icons the last is 11, and with none it is -1.
    const int last = static_cast<int>(data->DataTextureSkin.GetIcons(item).size()) - 1;
    const int equipped = data->GetIdEquipSkin(item);
    if (equipped == last) return {};
    return fmt::format("the equipped {} skin is {}; the catalogue's last is {}", ToString(item), equipped, last);
  };
}

std::string Pattern(Words& words) {
  // Rest() on its own would let an empty pattern through.
  if (words.IsEmpty()) words.Complain("a pattern");
  return words.Rest();
}

Expectation Line(Words& words) {
  return [pattern = Pattern(words)](Player& player) {
    return player.transcript.Count(pattern) > 0 ? Verdict() : Verdict("no line since the mark is: " + pattern);
  };
}

Expectation Next(Words& words) {
  return [pattern = Pattern(words)](Player& player) {
    return player.transcript.MarkAfter(pattern) ? Verdict() : Verdict("no later line is: " + pattern);
  };
}

Expectation Lines(Words& words) {
  Comparison comparison(words);
  comparison.With(std::to_string(words.Count("a count")));
  return [comparison, pattern = Pattern(words)](Player& player) {
    return comparison.Judge(fmt::format("the count of '{}'", pattern),
                            std::to_string(player.transcript.Count(pattern)));
  };
}

}  // namespace

Expectation ParseExpectation(Words& words) {
  using Parser = Expectation (*)(Words&);
  // The chosen parser goes on with the same words, so the form's name is already consumed when it
  // starts.
  return words.OneOf<Parser>({{"state", State},
                              {"visible", Visibility<true>},
                              {"hidden", Visibility<false>},
                              {"absent", Absent},
                              {"touchable", Touchable},
                              {"pref", Pref},
                              {"torch", Torch},
                              {"last-skin", LastSkin},
                              {"line", Line},
                              {"next", Next},
                              {"lines", Lines}})(words);
}

}  // namespace Halcyra::Drive
