#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec.h"

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// The autoplay bot's trigger finger in a boss fight. Like the rest of the bot it only reads the
// screen (a fire control that is shown and not greyed out, the charge count on its slot, a boss in
// view, a full ring on the rocket control) and only taps: it fires whichever gun slot has charges
// and, with a boss in view, every rocket as soon as it is ready (rockets home in on the boss). One
// tap at a time, never while the steering finger is down.
class GunsAutoplay : public plat::Component {
 public:
  static GunsAutoplay& Attach(plat::Engine& engine);

  void OnUpdate() override;

  int Taps() const { return taps_; }

 private:
  bool SteeringJustPressed();
  bool FishLetGo() const;
  bool MayFire(int slot) const;
  bool RocketReady() const;
  bool Tap(const plat::GameObject& control);

  plat::ObjectRef steering_;  // the bot's steering hand
  int steeringPresses_ = 0;
  double nextTap_ = 0.0;
  int nextSlot_ = 1;
  int taps_ = 0;
};

}  // namespace game
