#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace wopple {

// What a suspended routine is waiting for.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;      // for Seconds / RealSeconds: how long, measured from the moment of waiting
  double until = 0;        // filled in by the scheduler
  int64_t sinceFrame = 0;  // filled in by the scheduler: never resume in the frame that started the wait
};

// A timed routine: a C++20 coroutine that waits game seconds, a frame or the end of the frame.
//   Routine Blink() { co_await WaitForSeconds(0.5f); ... }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { Reset(); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
  Handle handle_;
};

// Identifies a started routine so it can be stopped; 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (stands still at time scale 0).
inline detail::WaitAwaiter WaitForSeconds(float s) { return {{WaitKind::Seconds, s}}; }
// Waits this many unscaled seconds (runs on while the game is paused).
inline detail::WaitAwaiter WaitForRealSeconds(float s) { return {{WaitKind::RealSeconds, s}}; }
// Waits until the next frame, after its Update.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0}}; }
// Waits until this frame has been drawn (screen captures happen here).
inline detail::WaitAwaiter WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

}  // namespace wopple
