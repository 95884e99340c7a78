#include "game/screens/popups/PopupNoInternet.h"

#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/ads/ZephonRemoteConfig.h"

namespace Halcyra::UI {
namespace {

constexpr float kOfflineInterval = 1;

}  // namespace

void PopupNoInternet::OnFrame() {
  timeCheckInternet += UnscaledFrameTime();
  if (timeCheckInternet < timeToCheckInternet) return;
  timeCheckInternet = 0;

  if (!ZephonRemoteConfig::GetBoolConfig("config_check_internet", true)) {
    // Switching the watchdog off must not leave the game frozen.
    if (Owner().Child(0).IsActiveSelf()) SetOffline(false);
    return;
  }
  const bool isOnline = Platform::Current().phone.IsInternetReachable();
  timeToCheckInternet = isOnline ? interval : kOfflineInterval;
  SetOffline(!isOnline);
}

void PopupNoInternet::SetOffline(bool isOffline) {
  Owner().Child(0).SetActive(isOffline);
  // Kept on purpose: being offline freezes the game behind the popup.
  Owner().GetWorld().clock.timeScale = isOffline ? 0 : 1;
}

}  // namespace Halcyra::UI
