#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// A sequence in time, run by Component::StartRoutine; until then it does nothing. Inside one, `co_await` Seconds,
/// RealSeconds, NextFrame or another routine. Take arguments by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What a suspended routine waits for. Every wait lasts until the next frame at least.
  struct Wait {
    double seconds = 0;
    bool isRealTime = false;

    bool await_ready() const { return false; }
    void await_suspend(Handle routine) { routine.promise().wait = *this; }
    void await_resume() const {}
  };

  struct promise_type {
    Wait wait;
    /// The routine that this one awaits, if any.
    Handle inner;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle outer) { outer.promise().inner = handle; }
  void await_resume() const {}

  /// Runs to the next wait and answers it; none once the routine has ended. Rethrows what the routine threw.
  const Wait* Step();

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// Game time, which follows the time scale.
inline Routine::Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Routine::Wait RealSeconds(float seconds) { return {.seconds = seconds, .isRealTime = true}; }
inline Routine::Wait NextFrame() { return {}; }

/// Names a started routine or a delayed call; the default names none.
enum class TaskId : unsigned long long {};
