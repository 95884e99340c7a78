/*
 * Advances one value by frame time: Step counts off the delay, reads the start once, and then
 * either sets an eased value or completes.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Clock.h"

namespace Halcyra {

Tween::Tween(const Object& target, Getter get, Setter set, Value end, float seconds)
    : target(target.Id()), get(std::move(get)), set(std::move(set)), end(end), duration(seconds) {}

Tween& Tween::SetEase(Ease value) {
  ease = value;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay = seconds;
  return *this;
}

Tween& Tween::SetLoop(Loop value) {
  // Step divides by the duration for every looping tween.
  Require(duration > 0, "a tween without a duration cannot loop");
  loop = value;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete = std::move(action);
  return *this;
}

Tween& Tween::SetReusable() {
  isReusable = true;
  return *this;
}

void Tween::Replay(double from, double to) {
  start = Value(from);
  end = Value(to);
  elapsed = 0;
  // Keeps Step from replacing `from` with what `get` reads. The delay runs again, as `elapsed` is
  // back at 0.
  hasStart = true;
  isPlaying = true;
}

void Tween::Step(float frameTime) {
  if (!isPlaying) return;
  elapsed += frameTime;
  const double played = elapsed - delay;
  if (played < 0) return;
  if (!std::exchange(hasStart, true)) start = get();

  if (loop != Loop::None || played + kTimeTolerance < duration) {
    set(ValueAt(played / duration));
    return;
  }
  // Cleared before the completion runs, so that a Replay from there keeps playing.
  isPlaying = false;
  set(end);
  // The setter may have killed this tween, which then must not complete.
  if (!IsAlive()) return;
  if (!isReusable) Retire();
  const Action completion = onComplete;  // It may replace itself.
  completion();
}

// Going back and forth, 1.25 rounds give progress 0.75; a linear incremental tween from 0 to 10
// stands at 25 after 2.5.
Tween::Value Tween::ValueAt(double rounds) const {
  const double finished = std::floor(rounds);
  const bool isOnTheWayBack = loop == Loop::BackAndForth && std::fmod(finished, 2) != 0;
  const double progress = isOnTheWayBack ? 1 - (rounds - finished) : rounds - finished;
  const double fraction = Evaluate(ease, static_cast<float>(progress)) + (loop == Loop::Incremental ? finished : 0);
  return start + (end - start) * fraction;
}

}  // namespace Halcyra
