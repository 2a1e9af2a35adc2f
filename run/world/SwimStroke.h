#pragma once

#include "platform/engine/Vec.h"

namespace plat {
class GameObject;
}

namespace game {

// The travel shared by the straight and the patrolling swimmers: the base point moves along the
// swimmer's own right axis, and the swimmer sits above or below it on its own up axis by a wobble
// that all swimmers take from the same game clock (so equal frequencies wobble in step).
struct SwimStroke {
  float moveSpeed = 5.0f;   // units per second of game time
  float frequency = 20.0f;  // radians per second of the game clock
  float magnitude = 0.5f;   // units

  // Moves `base` one frame left or right and places the swimmer at it plus the wobble.
  void Swim(plat::GameObject& swimmer, plat::Vec3& base, bool towardsRight) const;
};

}  // namespace game
