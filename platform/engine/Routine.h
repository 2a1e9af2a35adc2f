#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Clock.h"

namespace plat {

struct SignalState;

// What a suspended routine waits for. Deadlines are taken from the wait's start on its own clock.
struct WaitRequest {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition, Signal };
  Kind kind = Kind::NextFrame;
  double deadline = 0.0;
  std::function<bool()> condition;
  std::shared_ptr<const SignalState> signal;  // Signal: the one waited for (Signal.h)
  std::uint64_t raisedBefore = 0;             // Signal: how often it had been raised when the wait began
  std::uint64_t suspendedInFrame = 0;
};

// A timed routine: a C++20 coroutine the engine resumes when its wait is over.
// Write one as a member function returning Routine and start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    const Clock* clock = nullptr;  // set by the scheduler before the first resume
    WaitRequest wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {

// Shared body of every awaitable: record the wait in the promise and suspend.
template <class Fill>
struct WaitAwaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = {};
    promise.wait.suspendedInFrame = promise.clock->frame;
    fill(promise.wait, *promise.clock);
  }
  void await_resume() const noexcept {}
};

template <class Fill>
WaitAwaiter<Fill> MakeWait(Fill fill) {
  return WaitAwaiter<Fill>{std::move(fill)};
}

}  // namespace detail

// Resume in the next frame's routine step.
inline auto NextFrame() {
  return detail::MakeWait([](WaitRequest& w, const Clock&) { w.kind = WaitRequest::Kind::NextFrame; });
}

// Resume once `seconds` of game time have passed (never while the time scale is 0).
inline auto WaitSeconds(double seconds) {
  return detail::MakeWait([seconds](WaitRequest& w, const Clock& c) {
    w.kind = WaitRequest::Kind::GameSeconds;
    w.deadline = c.gameTime + seconds;
  });
}

// Resume once `seconds` of real time have passed, whatever the time scale.
inline auto WaitRealSeconds(double seconds) {
  return detail::MakeWait([seconds](WaitRequest& w, const Clock& c) {
    w.kind = WaitRequest::Kind::RealSeconds;
    w.deadline = c.realTime + seconds;
  });
}

// Resume at the end of this frame, after drawing.
inline auto EndOfFrame() {
  return detail::MakeWait([](WaitRequest& w, const Clock&) { w.kind = WaitRequest::Kind::EndOfFrame; });
}

// Resume in the first later frame's routine step where `condition` holds.
inline auto WaitUntil(std::function<bool()> condition) {
  return detail::MakeWait([condition = std::move(condition)](WaitRequest& w, const Clock&) mutable {
    w.kind = WaitRequest::Kind::Condition;
    w.condition = std::move(condition);
  });
}

}  // namespace plat
