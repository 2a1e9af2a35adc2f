#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace plat {

// Shakes the view of the Camera on the same object. Each shake starts at its amount (the largest
// offset, in world units) and fades to nothing over its duration of game time; shakes that overlap
// add up. The object itself never moves, so a camera that follows something keeps following it.
// A shake asked for while game time stands still is dropped: it could not fade, so shakes asked
// for over a long stop would pile up into an ever larger offset of the frozen picture.
class CameraShake : public Component {
 public:
  void Shake(float amount, float duration);

  // The strength of all running shakes together, in world units.
  float Strength() const;
  bool Shaking() const { return !running_.empty(); }
  Vec2 Offset() const { return offset_; }

  void OnUpdate() override;

 private:
  struct RunningShake {
    float amount;
    float duration;
    float elapsed;
  };

  std::vector<RunningShake> running_;
  double shakeTime_ = 0.0;  // drives the wobble; only runs while something shakes
  Vec2 offset_{};
};

}  // namespace plat
