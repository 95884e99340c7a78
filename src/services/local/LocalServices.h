// Every outside service, implemented on the device: they need no account and no server. They are the current
// Services for as long as this exists, which must be within an engine's run.
#pragma once

#include <memory>
#include <string>

namespace Halcyra {

struct ServiceConditions;

class LocalServices final {
 public:
  // Without conditions they behave as a player should meet them. Throws if their settings file is malformed.
  explicit LocalServices(ServiceConditions* conditions = nullptr);
  ~LocalServices();

  // These three are about the full-screen ad. A rewarded one plays until its countdown has ended.
  bool IsAdOnScreen() const;
  bool IsAdPlaying() const;
  // Does what its close button does.
  void CloseAd();
  // Whom the ad mediation was told that the player is.
  const std::string& MediationUserId() const;

 private:
  struct Providers;

  std::unique_ptr<Providers> providers;
};

}  // namespace Halcyra
