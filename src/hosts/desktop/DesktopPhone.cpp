/*
 * Answers whether the internet is reachable, from the chosen mode or the machine's network
 * interfaces, and runs down the simulated vibration.
 */
#include "hosts/desktop/DesktopPhone.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Halcyra {
namespace {

bool LeadsOutside(const ifaddrs& address) {
  // All three flags are masked but only two expected, so a loopback interface fails even when it
  // is up.
  const bool isConnected = (address.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  // An interface may come without an address.
  const int family = address.ifa_addr ? address.ifa_addr->sa_family : AF_UNSPEC;
  return isConnected && (family == AF_INET || family == AF_INET6);
}

bool HasConnectedInterface() {
  ifaddrs* addresses = nullptr;
  // Not being able to ask is no reason to freeze the game.
  if (getifaddrs(&addresses) != 0) return true;
  bool isFound = false;
  for (const ifaddrs* address = addresses; address; address = address->ifa_next) isFound |= LeadsOutside(*address);
  freeifaddrs(addresses);
  return isFound;
}

}  // namespace

void DesktopPhone::Step(float seconds) {
  // This must precede the base step, which may start a pulse: a new 10 ms pulse would otherwise be
  // over before its first frame at 60 frames a second.
  if (IsVibrating()) pulseLeft -= std::chrono::duration<float>(seconds);
  LivePhone::Step(seconds);
}

bool DesktopPhone::IsInternetReachable() {
  return network == NetworkMode::Auto ? HasConnectedInterface() : network == NetworkMode::On;
}

}  // namespace Halcyra
