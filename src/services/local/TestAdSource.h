#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/local/LocalContext.h"

namespace Halcyra {

class ConsentService;
class TestAdScreen;

// Where the two local ad services get their ads. It serves nothing without consent.
class TestAdSource final {
 public:
  struct Delivery {
    std::optional<ServiceError> error;
    bool canDisplay = false;
  };

  static constexpr const char* kNetworkName = "Test network";
  static constexpr double kRevenue = 0.01;  // In US dollars, for every impression.
  static constexpr float kLoadSeconds = 0.5f;

  LocalContext& context;
  TestAdScreen& screen;

  TestAdSource(LocalContext& context, const ConsentService& consent);

  // `deliver` runs on the system layer's clock, so it must post whatever is meant for the game.
  void Request(AdKind kind, std::function<void(const Delivery&)> deliver);
  // Opens the page that a tap on a banner leads to. Answers false if the screen is taken.
  bool OpenAdvertiserPage(Action onClosed);
  // Tells whoever watches the conditions.
  void Announce(AdKind kind, std::string_view action, std::string_view placement = {}) const;

 private:
  Delivery Decide(AdKind kind) const;

  const ConsentService& consent;
};

}  // namespace Halcyra
