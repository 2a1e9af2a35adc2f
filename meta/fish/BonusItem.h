#pragma once

namespace game {

// One slice of the fish wheel (set in the scene): how likely the arrow stops on it and the
// arrow's angle, in degrees, when it points at it. Slices compare by weight.
struct BonusItem {
  int ID = 0;
  float ProbabilityPercent = 0.0f;
  float Angle = 0.0f;

  float Percent() const { return ProbabilityPercent / 100.0f; }
};

}  // namespace game
