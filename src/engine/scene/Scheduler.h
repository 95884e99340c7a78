// Runs the routines and timed calls of one world. Components reach it through their own methods.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock(clock) {}

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);

  TimerId CallAfter(Component& owner, float seconds, Action action);
  void Cancel(TimerId id);
  void CancelAll(const Component& owner);

  // Timed calls first, then routines; each in the order started.
  void RunDue();
  void RunEndOfFrame();

  // Routines and timed calls together.
  size_t Count() const { return tasks.size() + timers.size(); }
  // The ids of one owner's routines and timed calls that have yet to end, in no set order. Ids are never reused.
  std::vector<uint64_t> TasksOf(const Component& owner) const;

 private:
  struct Deadline {
    uint64_t setInFrame = 0;
    double time = 0;
  };

  // An entry ends by losing its owner. It stays in its list until the frame's end, for it may still be running.
  struct Task {
    RoutineId id;
    Handle<Component> owner;
    uint32_t epoch;
    Routine routine;
    Deadline deadline{};

    bool HasEnded() const;
    Routine::Wait Wait() const { return routine.coroutine.promise().wait; }
  };

  struct Timer {
    TimerId id;
    Handle<Component> owner;
    Action action;
    Deadline deadline;
  };

  Deadline After(float seconds) const { return {clock.Frame(), clock.Time() + seconds}; }
  bool HasPassed(Deadline deadline) const;
  bool IsDue(const Task& task) const;
  void Resume(size_t index);

  const Clock& clock;
  std::vector<Task> tasks;
  std::vector<Timer> timers;
  uint64_t idCount = 0;
};

}  // namespace Halcyra
