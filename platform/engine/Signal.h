#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Routine.h"

namespace plat {

// What a signal's waiters look at: how often it was raised, and whether its holder is gone. Shared
// with the waits, so a wait never points into a signal that has been destroyed.
struct SignalState {
  std::uint64_t raised = 0;
  bool ended = false;
};

// Something that happens, which timed routines can wait for instead of checking a flag each frame:
// a boss's defeat, a boss's arrival, an object's removal. Raising it wakes every routine waiting
// for it; they resume in the routine step of the frame (see Engine.h), never in the frame their
// wait began. A signal ends with its holder (a component's member ends with the component), and
// that wakes its waiters too.
class Signal {
 public:
  Signal() = default;
  ~Signal();
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void Raise();

 private:
  friend auto WaitFor(const Signal& signal);

  std::shared_ptr<SignalState> state_ = std::make_shared<SignalState>();
};

namespace detail {

struct SignalAwaiter {
  std::shared_ptr<const SignalState> state;
  std::uint64_t raisedBefore = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = {};
    promise.wait.kind = WaitRequest::Kind::Signal;
    promise.wait.suspendedInFrame = promise.clock->frame;
    promise.wait.signal = state;
    promise.wait.raisedBefore = raisedBefore;
  }
  // True when the signal was raised; false when its holder went without raising it.
  bool await_resume() const noexcept { return state->raised > raisedBefore; }
};

}  // namespace detail

// Resume once `signal` is raised after this wait began, or once it ends with its holder; the
// co_await gives true when it was raised.
inline auto WaitFor(const Signal& signal) { return detail::SignalAwaiter{signal.state_, signal.state_->raised}; }

}  // namespace plat
