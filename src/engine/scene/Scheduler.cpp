/*
 * Keeps routines and timed calls in two lists and runs what is due, in one pass during the frame
 * and another at its end. Stopping, cancelling or finishing an entry only clears its owner.
 * RunEndOfFrame erases such entries after its own loop, and with them their coroutines.
 */
#include "engine/scene/Scheduler.h"

#include <exception>
#include <utility>

namespace Halcyra {

// A routine started at epoch 4 ends as soon as its owner's epoch moves to 5, without a search
// through the list.
bool Scheduler::Task::HasEnded() const { return !owner || owner->routineEpoch != epoch; }

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // Routines and timers share the counter. The first id is 1, so RoutineId::None is not handed
  // out.
  const auto id = static_cast<RoutineId>(++idCount);
  tasks.push_back({id, owner, owner.routineEpoch, std::move(routine)});
  Resume(tasks.size() - 1);
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (Task& task : tasks) {
    if (task.id == id) task.owner = nullptr;
  }
}

TimerId Scheduler::CallAfter(Component& owner, float seconds, Action action) {
  const auto id = static_cast<TimerId>(++idCount);
  timers.push_back({id, owner, std::move(action), After(seconds)});
  return id;
}

void Scheduler::Cancel(TimerId id) {
  for (Timer& timer : timers) {
    if (timer.id == id) timer.owner = nullptr;
  }
}

void Scheduler::CancelAll(const Component& owner) {
  for (Timer& timer : timers) {
    if (timer.owner.Get() == &owner) timer.owner = nullptr;
  }
}

std::vector<uint64_t> Scheduler::TasksOf(const Component& owner) const {
  std::vector<uint64_t> ids;
  for (const Task& task : tasks) {
    if (!task.HasEnded() && task.owner.Get() == &owner) ids.push_back(static_cast<uint64_t>(task.id));
  }
  for (const Timer& timer : timers) {
    if (timer.owner.Get() == &owner) ids.push_back(static_cast<uint64_t>(timer.id));
  }
  return ids;
}

// These loops go by index, because what they run may add entries.
void Scheduler::RunDue() {
  for (size_t i = 0, count = timers.size(); i < count; ++i) {
    Timer& timer = timers[i];
    if (!timer.owner || !HasPassed(timer.deadline)) continue;
    // Owner and action are taken out first: the action may add timers, which can move the list and
    // leave `timer` dangling.
    const Component& owner = *std::exchange(timer.owner, nullptr);
    Guarded(owner, std::exchange(timer.action, {}));
  }
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i].HasEnded() && IsDue(tasks[i])) Resume(i);
  }
}

void Scheduler::RunEndOfFrame() {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i].HasEnded() && tasks[i].Wait() == Routine::Wait::EndOfFrame) Resume(i);
  }
  std::erase_if(tasks, [](const Task& task) { return task.HasEnded(); });
  std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

bool Scheduler::HasPassed(Deadline deadline) const {
  // Half a second set in frame 10 at time 2.0 is due from frame 11 on, once the time reaches 2.5
  // less the tolerance, and not while scaled time stands still.
  return clock.Frame() > deadline.setInFrame && clock.FrameTime() > 0 && clock.Time() + kTimeTolerance >= deadline.time;
}

bool Scheduler::IsDue(const Task& task) const {
  if (task.Wait() == Routine::Wait::Seconds) return HasPassed(task.deadline);
  return task.Wait() == Routine::Wait::Frame && clock.Frame() > task.deadline.setInFrame;
}

// The owner is alive here, though the routine may destroy it.
void Scheduler::Resume(size_t index) {
  auto coroutine = tasks[index].routine.coroutine;
  Guarded(*tasks[index].owner, [&coroutine] {
    coroutine.resume();
    if (auto failure = std::exchange(coroutine.promise().failure, nullptr)) std::rethrow_exception(failure);
  });

  // Looked up again, since the routine may have started others and so moved the list.
  Task& task = tasks[index];
  task.deadline = After(coroutine.promise().seconds);
  if (coroutine.done()) task.owner = nullptr;
}

}  // namespace Halcyra
