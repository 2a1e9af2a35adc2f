#pragma once

#include "platform/engine/Component.h"

namespace game {

// Holds the game's time scale at `TimeScale` every frame while it is switched on. Switched on, it
// would override pauses and time warps, so run scenes keep it switched off: there the fish's
// speed-up writes TimeScale (2, then 1 again) and the keeper on the same object, SlowDownTime,
// reads it as the lowest scale it lets the game fall to.
class TimeScaleManager : public plat::Component {
 public:
  float TimeScale = 1.0f;  // set in the scene

  void OnUpdate() override;
};

}  // namespace game
