#pragma once

#include <string_view>

namespace Halcyra {

// The wallet. Every change is saved at once. A negative amount spends, and it is the caller who checks the balance.
// `analytic` names the source of the change.
class Profile final {
 public:
  int GetGold() const;
  void AddGold(int goldBonus, std::string_view analytic);

  int GetKey() const;
  // Only a gain of exactly one key is announced.
  void AddKey(int amount, std::string_view analytic);
};

}  // namespace Halcyra
