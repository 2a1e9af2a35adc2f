#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

// A number on screen that counts to its new value instead of jumping: the wallet's coins and ducks,
// the health bar, the gun fill gauges, the rocket readiness and the boss health all count this way.
//
// One count moves the shown value from where it stands to a target over a fixed duration of game
// time, one step per frame:
//     shown = start + (target - start) * clamp(elapsed / duration, 0, 1)
// cut toward zero when the shown value is a whole number. The first step runs at once, in the frame
// of the change, and shows the start value; the last step sets the target exactly (cut toward zero
// for whole numbers). Elapsed time grows by the frame's game time, so a paused game (time scale 0)
// holds the count where it stands until time runs again.
//
// A CountingDisplay belongs to one component and one routine name (the name the game knows the
// count by, such as "CoinCountTo", "FillGun1" or "reduce"). CountTo stops the count running under
// that name where it stands and starts a new one from the value shown at that moment. What a new
// target is made of is the owner's rule: most owners take the shown value plus the change, the
// wallet takes the running target plus the change (see CoinDuckManager).
//
// Use:
//   class HealthbarScript : public plat::Component {
//     int HealthbarAmount = 100;
//     double CountDuration = 0.5;
//     game::CountingDisplay count_{*this, "CountTo"};
//     void ReduceHealth(double amount) {
//       count_.CountTo(HealthbarAmount, HealthbarAmount - amount, CountDuration,
//                      [this](int shown) { ShowNumber(shown); });
//     }
//   };
// The shown value is the owner's own field, passed by reference; the routine ends with the owner,
// so the reference and the callbacks (which may capture `this`) never outlive it.
class CountingDisplay {
 public:
  CountingDisplay(plat::Component& owner, std::string routineName)
      : owner_(owner), routineName_(std::move(routineName)) {}
  CountingDisplay(const CountingDisplay&) = delete;
  CountingDisplay& operator=(const CountingDisplay&) = delete;

  const std::string& RoutineName() const { return routineName_; }
  bool Running() const { return owner_.IsRoutineRunning(routineName_); }
  // Stops the running count where it stands; the shown value keeps its present value.
  void Stop() { owner_.StopRoutine(routineName_); }

  // Stops the running count, then counts `shown` from its present value to `target` over `duration`
  // seconds of game time. `show` is called after every step with the shown value (to put it into a
  // text); `arrived` once after the last step (to save, switch a control back on, ...).
  template <class Value>
  void CountTo(Value& shown, double target, double duration,
               std::type_identity_t<std::function<void(Value)>> show = {}, std::function<void()> arrived = {}) {
    Stop();
    owner_.StartRoutine(routineName_,
                        Count(shown, target, duration, owner_.time(), std::move(show), std::move(arrived)));
  }

  // The shown value `elapsed` seconds into a count from `start` to `target`.
  template <class Value>
  static Value StepValue(Value start, double target, double elapsed, double duration) {
    const double share = duration > 0.0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
    return Shown<Value>(static_cast<double>(start) + (target - static_cast<double>(start)) * share);
  }

 private:
  // Whole numbers are cut toward zero (the conversion does exactly that); reals are shown as they are.
  template <class Value>
  static Value Shown(double value) {
    static_assert(std::is_arithmetic_v<Value>);
    return static_cast<Value>(value);
  }

  template <class Value>
  static plat::Routine Count(Value& shown, double target, double duration, const plat::Clock& clock,
                             std::function<void(Value)> show, std::function<void()> arrived) {
    const Value start = shown;
    double elapsed = 0.0;
    while (elapsed < duration) {
      shown = StepValue(start, target, elapsed, duration);
      if (show) show(shown);
      co_await plat::NextFrame();
      elapsed += clock.frameTime;
    }
    shown = Shown<Value>(target);
    if (show) show(shown);
    if (arrived) arrived();
  }

  plat::Component& owner_;
  std::string routineName_;
};

}  // namespace game
