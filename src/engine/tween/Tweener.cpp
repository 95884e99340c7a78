/*
 * Steps one world's tweens and drops the dead ones only after the loop, so a kill from a callback
 * shifts no index.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Errors.h"

namespace Halcyra {

void Tweener::Kill(const Object& target) {
  for (const auto& tween : tweens) {
    if (tween->target == target.Id()) tween->Kill();
  }
}

void Tweener::Step(float frameTime) {
  // The count is taken beforehand, which leaves out tweens added meanwhile.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    if (!Object::Find(tween.target)) tween.Kill();
    if (tween.IsAlive() && frameTime > 0) Guarded([&] { tween.Step(frameTime); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace Halcyra
