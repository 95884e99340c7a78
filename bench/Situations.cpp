/*
 * Composes the benchmark's scripts as text, one command to a line, and pairs each with a name.
 * InShop is the prefix that Playing extends, and the lists append their own commands to either.
 * The approach brings the game to the state of interest, and the action is the part that a frame
 * measurement times. An entry that gives no action keeps the default wait.
 */
#include "bench/Situations.h"

#include <fmt/core.h>

namespace Halcyra::Bench {
namespace {

std::string InShop(std::string_view item) { return fmt::format("tap UiMainLobby/btnShop{}\nwait 1.5\n", item); }

// For "Gun" this taps UiMainLobby/btnShopGun, then ShopGun/Item_0/USE, with a wait after each. The
// text ends in a newline, so a caller can append its next command directly.
std::string Playing(std::string_view item) {
  return InShop(item) + fmt::format("tap Shop{}/Item_0/USE\nwait 1.5\n", item);
}

}  // namespace

std::vector<Situation> BusySituations() {
  return {{"lobby", ""},
          {"shop", InShop("Gun"), "repeat 2\ndrag ShopGun 0 700 0.5\ndrag ShopGun 0 -700 0.5\nend"},
          // The boosted magazine lasts three seconds; the second half has the most shells in the air.
          {"fire", Playing("Gun") + "tap btnBoostEnergy\nad finish\nwait 2\npress mobileInput\nwait 1", "wait 1.9"},
          {"saber", Playing("Saber") + "press mobileInput\nwait 1", "shake 3 2"},
          {"smoke", Playing("Vape") + "press mobileInput\nwait 2.6\nrelease\nwait 0.8", "wait 1.5"}};
}

std::vector<Situation> IdleSituations() {
  std::vector<Situation> situations{{"lobby", ""},
                                    {"settings", "tap UiMainLobby/btnSetting"},
                                    {"companions", "tap UiMainLobby/btnShopGirl"},
                                    {"offline", "network off\nwait 10"},
                                    {"dialog", Playing("Gun") + "press mobileInput\nwait 2"},
                                    {"suggest", Playing("Gun") + "open suggest"},
                                    {"shop of Racket", InShop("Racket")}};
  // A std::string, because joining a literal to a plain character pointer with + would not
  // compile.
  for (const std::string item : {"Gun", "SpecialGun", "Saber", "Vape"}) {
    situations.push_back({"shop of " + item, InShop(item)});
    situations.push_back({"play of " + item, Playing(item)});
  }
  for (const std::string screen : {"racket", "wheel", "chests", "win", "lose", "progress", "reward", "consent"}) {
    situations.push_back({screen, "open " + screen});
  }
  return situations;
}

}  // namespace Halcyra::Bench
