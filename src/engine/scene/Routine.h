// A routine is a coroutine that runs across frames on the component that started it:
//
//   Routine Screen::Blink(float seconds) {
//     SetFlash(true);
//     co_await WaitSeconds{seconds};
//     SetFlash(false);
//   }
//   blink = StartRoutine(Blink(0.1f));
//
// Take arguments by value. g++ 12 miscompiles a temporary that holds a string inside a co_await: name it first.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace Halcyra {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace Halcyra {
namespace coro = std::experimental;
}
#endif

namespace Halcyra {

// Waits hold no state and can be shared.
struct WaitFrame {};
struct WaitEndOfFrame {};
// On scaled time; never ends in the frame in which it began.
struct WaitSeconds {
  float seconds = 0;
};

enum class RoutineId : uint64_t { None };

class [[nodiscard]] Routine {
 public:
  enum class Wait { Frame, EndOfFrame, Seconds };

  struct promise_type {
    Wait wait = Wait::Frame;
    float seconds = 0;
    // Kept for the scheduler, which reports it as its owner's.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    coro::suspend_always await_transform(WaitFrame) { return Await(Wait::Frame, 0); }
    coro::suspend_always await_transform(WaitEndOfFrame) { return Await(Wait::EndOfFrame, 0); }
    coro::suspend_always await_transform(WaitSeconds timed) { return Await(Wait::Seconds, timed.seconds); }

    coro::suspend_always Await(Wait kind, float duration) {
      wait = kind;
      seconds = duration;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(coro::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  coro::coroutine_handle<promise_type> coroutine;
};

}  // namespace Halcyra
