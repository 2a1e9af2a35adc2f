#pragma once

#include "platform/engine/Component.h"

namespace game {

class TimeScaleManager;

// The keeper of the game's time scale, on the object tagged "TimeScaleManager". While the game
// runs (`call` set) it is the one thing that writes the time scale every frame: a time warp of 2.5
// falls back by 1 / slowdownLength per second of real time and the scale never leaves 1 to 2.5.
// Every operation that stops the game clears `call`, every resume sets it again.
//
// The fish's speed-up writes the TimeScale of the TimeScaleManager on the same object. That
// component stays switched off in a run, so it never fights the keeper; the keeper takes its
// TimeScale as the lowest scale it falls to instead (see OnUpdate).
class SlowDownTime : public plat::Component {
 public:
  static constexpr float kNormalScale = 1.0f;
  static constexpr float kWarpScale = 2.5f;

  float slowdownLength = 2.0f;  // scene
  bool call = false;
  TimeScaleManager* timeScaleManager = nullptr;  // on this object, found before the first frame

  SlowDownTime();
  void OnStart() override;
  void OnUpdate() override;

  void DoSlowMotion();
  void stopSlowMotion();
  void PauseTheGame();
  void ResumeTheGame();

 private:
  float LowestScale() const;
};

}  // namespace game
