/*
 * Swaps the posted actions out under the lock and runs them after releasing it, so an action may
 * post more for the next run.
 */
#include "engine/core/MainThreadQueue.h"

namespace Halcyra {

void MainThreadQueue::Post(Action action) {
  const std::lock_guard lock(mutex);
  pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
  {
    const std::lock_guard lock(mutex);
    running.swap(pending);
  }
  for (const Action& action : running) Guarded(action);
  running.clear();
}

}  // namespace Halcyra
