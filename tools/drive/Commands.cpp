/*
 * Turns one line of a script into a function to be run later on a Player. The parser for the
 * command's name reads its words at once, so a malformed line fails while it is read, and returns
 * a closure that holds the values. Paths stay text until the closure runs, because the objects
 * they name exist only in a running game. ParseCommand picks the parser from one of two tables,
 * and the table decides whether the game is launched first. A closure that cannot do its work
 * throws std::runtime_error.
 */
#include "drive/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/Entrances.h"
#include "drive/Expectation.h"
#include "drive/Monkey.h"
#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "drive/Words.h"
#include "engine/core/Numbers.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra::Drive {
namespace {

using Parsers = std::map<std::string_view, Command (*)(Words&)>;

// Text that ParseInt accepts is stored as an integer, so `pref Gold 12` stores the number 12 and
// `pref Gold abc` the text.
Command Pref(Words& words) {
  const std::string key = words.Word("a key");
  const std::string text = words.Rest();
  const std::optional<int> number = ParseInt(text);
  return [=](Player& player) { player.StorePreference(key, number ? Preferences::Value(*number) : text); };
}

Command Remote(Words& words) {
  const std::string key = words.Word("a key");
  return [key, value = words.Rest()](Player& player) { player.conditions.remoteValues[key] = value; };
}

Command Consent(Words& words) {
  const auto answer = words.OneOf<ConsentAnswer>({{"granted", ConsentAnswer::Granted},
                                                  {"refused", ConsentAnswer::Refused},
                                                  {"error", ConsentAnswer::Error},
                                                  {"ask", ConsentAnswer::Ask}});
  return [answer](Player& player) { player.conditions.consent = answer; };
}

Command Ads(Words& words) {
  // Checked while the line is read: an unknown format would otherwise match no kind in the loop
  // below and quietly change nothing.
  if (words.Peek() != "all" && std::count(kAdKindNames.begin(), kAdKindNames.end(), words.Peek()) == 0) {
    words.Complain("an ad format");
  }
  const std::string format = words.Word("an ad format");
  const auto supply =
      words.OneOf<AdSupply>({{"fill", AdSupply::Fill}, {"no-fill", AdSupply::NoFill}, {"no-show", AdSupply::NoShow}});
  return [=](Player& player) {
    // adSupply is indexed in the order of kAdKindNames, so the two must stay in step.
    for (size_t kind = 0; kind < kAdKindNames.size(); ++kind) {
      if (format == "all" || format == kAdKindNames.at(kind)) player.conditions.adSupply.at(kind) = supply;
    }
  };
}

Command Network(Words& words) {
  const bool isOnline = words.OneOf<bool>({{"on", true}, {"off", false}});
  return [isOnline](Player& player) { player.host.phone.isOnline = isOnline; };
}

// Shifts the clock rather than setting it: `clock 60` given twice moves it by 120 seconds.
Command MoveClock(Words& words) {
  return [seconds = words.Number("seconds")](Player& player) { player.host.clocks.now.seconds += seconds; };
}

Command Camera(Words& words) {
  return [path = words.Word("a picture")](Player& player) { player.SetCameraPicture(path); };
}

Command Mark(Words& /*words*/) {
  return [](Player& player) { player.transcript.Mark(); };
}

// Asks only that the object is active. Unlike Tap it does not ask what lies over it, so a press or
// drag may start on something else.
Vec2 PixelOfVisible(const std::string& path) {
  const SceneObject& object = GetObject(path);
  if (!object.IsActiveInHierarchy()) throw std::runtime_error(path + " cannot be touched: it is not visible");
  return PixelOf(object);
}

// Finger 0 stands in when the line has ended, so this has to be read after the line's other words.
int Finger(Words& words) { return words.IsEmpty() ? 0 : words.Count("a finger"); }

Command Wait(Words& words) {
  return [seconds = words.Seconds()](Player& player) { player.Wait(seconds); };
}

Command Tap(Words& words) {
  return [path = words.Word("a path")](Player& player) {
    // Looked up at run time, so the path may name something that an earlier command brings up.
    SceneObject& target = GetObject(path);
    if (const auto obstacle = ObstacleTo(target)) throw std::runtime_error(path + " cannot be touched: " + *obstacle);
    player.Tap(PixelOf(target));
  };
}

// Tap without the check for obstacles, for touching a place even when the object there is covered.
Command Poke(Words& words) {
  return [path = words.Word("a path")](Player& player) { player.Tap(PixelOf(GetObject(path))); };
}

Command Press(Words& words) {
  // A statement of its own, because lambda captures are initialised in an unspecified order and
  // the path must be read before the finger.
  const std::string path = words.Word("a path");
  return [path, finger = Finger(words)](Player& player) { player.Press(finger, PixelOfVisible(path)); };
}

Command Release(Words& words) {
  return [finger = Finger(words)](Player& player) { player.Release(finger); };
}

Command Drag(Words& words) {
  const std::string path = words.Word("a path");
  // Braces evaluate from left to right, so the first distance is the horizontal one. Parentheses
  // would leave the order open.
  const Vec2 way{words.Number("a distance"), words.Number("a distance")};
  return [path, way, seconds = words.Seconds()](Player& player) { player.Drag(PixelOfVisible(path), way, seconds); };
}

Command Shake(Words& words) {
  const auto g = static_cast<float>(words.Number("an acceleration"));
  return [g, seconds = words.Seconds()](Player& player) { player.Shake(g, seconds); };
}

Command Ad(Words& words) {
  const bool watchesToTheEnd = words.OneOf<bool>({{"close", false}, {"finish", true}});
  return [watchesToTheEnd](Player& player) { player.CloseAd(watchesToTheEnd); };
}

Command Background(Words& words) {
  return [seconds = words.Seconds()](Player& player) { player.LeaveFor(seconds); };
}

// Only ends the run. The next command from kPlayerCommands launches the new one, so world commands
// placed between the two take effect before that launch.
Command Restart(Words& /*words*/) {
  return [](Player& player) { player.Quit(); };
}

Command Open(Words& words) {
  return [enter = ParseEntrance(words)](Player&) { enter(); };
}

Command PlayAtRandom(Words& words) {
  return [events = words.Count("a count of events")](Player& player) { Monkey(player).Play(events); };
}

Command Show(Words& words) {
  return [path = words.Word("a path")](Player& player) {
    player.Print(fmt::format("state {} {}", path, StateOf(GetObject(path)).dump()));
  };
}

Command Locate(Words& words) {
  return [path = words.Word("a path")](Player& player) {
    const Vec2 pixel = PixelOfVisible(path);
    // Flips the vertical axis, so the printed place counts from the opposite edge: at a height of
    // 1920, a y of 1900 is printed as 20.
    player.Print(
        fmt::format("place {} {:.0f} {:.0f}", path, pixel.x, static_cast<float>(player.options.size.y) - pixel.y));
  };
}

// Judges once, in the present frame. Within is the form that waits.
Command Expect(Words& words) {
  return [expectation = ParseExpectation(words)](Player& player) {
    if (const auto amiss = expectation(player)) throw std::runtime_error(*amiss);
  };
}

Command Within(Words& words) {
  const float seconds = words.Seconds();
  return [seconds, expectation = ParseExpectation(words)](Player& player) {
    // Judges before it steps, so what already holds costs no frame, and a limit of 0 gives a
    // single look. Time is counted in frames, not by a real clock: with frames of 0.02 s, a limit
    // of 0.05 s is judged at 0, 0.02, 0.04 and 0.06, and fails at the last.
    for (float waited = 0; const auto amiss = expectation(player); waited += HeadlessHost::kFrameSeconds) {
      if (waited >= seconds) throw std::runtime_error(fmt::format("after {} s: {}", seconds, *amiss));
      player.Step();
    }
  };
}

Command Shot(Words& words) {
  return [file = words.Word("a file")](Player& player) { player.SaveScreenshot(file); };
}

// These need no running game, so a script can prepare the conditions before the first launch.
const Parsers kWorldCommands{{"pref", Pref},       {"remote", Remote},   {"consent", Consent}, {"ads", Ads},
                             {"network", Network}, {"clock", MoveClock}, {"camera", Camera},   {"mark", Mark}};

// A name belongs in one table only, as ParseCommand looks here first and would never reach its
// namesake above.
const Parsers kPlayerCommands{{"wait", Wait},
                              {"tap", Tap},
                              {"poke", Poke},
                              {"press", Press},
                              {"release", Release},
                              {"drag", Drag},
                              {"shake", Shake},
                              {"ad", Ad},
                              {"background", Background},
                              {"restart", Restart},
                              {"open", Open},
                              {"show", Show},
                              {"locate", Locate},
                              {"expect", Expect},
                              {"within", Within},
                              {"shot", Shot},
                              {"monkey", PlayAtRandom}};

}  // namespace

Command ParseCommand(Words& words) {
  const std::string name = words.Word("a command");
  const bool needsGame = kPlayerCommands.contains(name);
  if (!needsGame && !kWorldCommands.contains(name)) throw BadScript(fmt::format("there is no command '{}'", name));

  Command command = (needsGame ? kPlayerCommands : kWorldCommands).at(name)(words);
  // Only after the parser has taken its words can anything left over be told apart as a mistake.
  words.ExpectEnd();
  if (!needsGame) return command;
  // The launch is part of the closure, so reading a script starts nothing. Launch precedes each
  // player command and must therefore leave a running game alone, or a press would be lost before
  // its release.
  return [command = std::move(command)](Player& player) {
    player.Launch();
    command(player);
  };
}

}  // namespace Halcyra::Drive
