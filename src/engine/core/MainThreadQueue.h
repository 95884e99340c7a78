// Hands the results of outside services to the game. They run at the start of its next frame, in order, after the
// resume hook; while the game is paused they wait.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Callback.h"

namespace Halcyra {

class MainThreadQueue final : public Ambient<MainThreadQueue> {
 public:
  // Safe from any thread that ends before the run does.
  void Post(Action action);
  void RunPending();

 private:
  std::mutex mutex;
  std::vector<Action> pending;
  std::vector<Action> running;
};

}  // namespace Halcyra
