// One value moving over scaled time. The functions in Tweens.h start them; the world owns them.
//
//   Tweens::Kill(*panel);
//   Tweens::AnchoredX(*panel, kOpenX, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &Strip::OnOpened});
//
// A tween reads its start value at its first step, after any delay, and ends exactly on its end value. It keeps
// running on an inactive target and dies with it. Keep one in a Handle<Tween>, which is empty once it has ended.
#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Halcyra {

enum class Loop {
  None,
  Incremental,  // Each round adds the same change again, without end.
  BackAndForth,
};

class Tween final : public Object {
 public:
  // Doubles, so that every int is exact.
  using Value = glm::dvec3;
  using Getter = std::function<Value()>;
  using Setter = std::function<void(Value)>;

  Tween(const Object& target, Getter get, Setter set, Value end, float seconds);

  Tween& SetEase(Ease value);
  Tween& SetDelay(float seconds);
  Tween& SetLoop(Loop value);
  Tween& OnComplete(Action action);
  // Keeps the tween after it has completed, for Replay.
  Tween& SetReusable();

  // Rewinds a tween of one number and plays it between new ends.
  void Replay(double from, double to);
  void Pause() { isPlaying = false; }
  void Resume() { isPlaying = true; }
  // Stops it where it is, without completing.
  void Kill() { Retire(); }

 private:
  friend class Tweener;

  void Step(float frameTime);
  Value ValueAt(double rounds) const;

  ObjectId target;
  Getter get;
  Setter set;
  Action onComplete;
  Value start{0};
  Value end;
  double duration;
  double delay = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::None;
  bool hasStart = false;
  bool isPlaying = true;
  bool isReusable = false;
};

}  // namespace Halcyra
