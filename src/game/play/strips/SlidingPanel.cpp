/*
 * Moves panels along x by tween or at once, killing the running tween first so that an older slide
 * cannot pull the panel off its newer target.
 */
#include "game/play/strips/SlidingPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void SlideTo(SceneObject& panel, float x) {
  Tweens::Kill(panel);
  // OutBack runs slightly past x before settling on it.
  Tweens::AnchoredX(panel, x, kSlideSeconds).SetEase(Ease::OutBack);
}

void SnapTo(SceneObject& panel, float x) {
  Tweens::Kill(panel);
  panel.SetAnchoredX(x);
}

void SlidingPanel::Open() {
  isOpen = true;
  SlideTo(Owner(), openX);
}

void SlidingPanel::Close() {
  isOpen = false;
  SlideTo(Owner(), parkedX);
}

void SlidingPanel::Park() {
  isOpen = false;
  SnapTo(Owner(), parkedX);
}

}  // namespace Halcyra
