/*
 * Listens to the animator on its own object and turns a reload event into Gun::ReloadBulletDone,
 * which completes what Gun::ReloadBullet began.
 */
#include "game/play/gun/GunEventAnimation.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "game/play/gun/Gun.h"

namespace Halcyra {
namespace {

// An event name that a new animation brings must be added here or handled in Receive, or Require
// rejects it.
constexpr std::array<std::string_view, 9> kIgnoredEvents{
    "LoadBullet",      "FlyBullet",        "Shoot",          "EventEndShoot",
    "PlayMagOutSound", "PlayMagDropSound", "PlayMagInSound", "PlayReloadBulletSound",
    "PlaySliderSound"};

}  // namespace

void GunEventAnimation::OnWake() { Owner().Get<Animator>().cued.Add(this, &GunEventAnimation::Receive); }

void GunEventAnimation::Receive(std::string_view event) {
  if (event == "Reload" || event == "EventEndReload") {
    owner->ReloadBulletDone();
    return;
  }
  Require(std::count(kIgnoredEvents.begin(), kIgnoredEvents.end(), event) > 0, "a gun animation has an unknown event");
}

}  // namespace Halcyra
