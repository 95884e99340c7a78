/*
 * Runs the services with real worker threads and checks that work leaves the main thread, that its
 * outcome comes back there, and that its component may be destroyed at any stage.
 */
#include <future>

#include "services/AnalyticsService.h"
#include "support/GameServiceTest.h"

namespace Halcyra {
namespace {

constexpr int kRounds = 50;

class WorkerHandOver : public GameServiceTest {
 protected:
  void SetUp() override { conditions.waitsForWorkers = false; }
};

TEST_F(WorkerHandOver, CheckEndsOnAnotherThread) {
  Launch();
  std::promise<std::thread::id> ranOn;
  Services::Current().analytics.CheckDependencies([&ranOn](auto) { ranOn.set_value(std::this_thread::get_id()); });
  Step();
  Quit();
  // get() blocks until the callback has set the id, so no stepping is needed here.
  EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
}

TEST_F(WorkerHandOver, OutcomeReachesTheMainThread) {
  for (int round = 0; round < kRounds; ++round) {
    const GameService& service = LaunchGameService();
    StepUntil([&service] { return service.FirebaseInitialized; });
  }
}

TEST_F(WorkerHandOver, WorkerMayOutliveTheComponent) {
  for (int round = 0; round < kRounds; ++round) {
    const GameService& service = LaunchGameService();
    // Even rounds take one step, odd rounds two.
    Step(1 + round % 2);  // Just before the worker starts, or just after.
    service.Owner().DestroyNow();
    Step();
  }
}

}  // namespace
}  // namespace Halcyra
