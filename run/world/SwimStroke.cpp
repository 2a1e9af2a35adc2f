/*
 * The caller's base point takes the frame's travel, and the position is rebuilt from it plus a
 * sine offset, so the wobble never builds up in the path.
 */
#include "run/world/SwimStroke.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void SwimStroke::Swim(plat::GameObject& swimmer, plat::Vec3& base, bool towardsRight) const {
  const plat::Clock& clock = swimmer.engine().time();
  // The rotation is in degrees. At 0 the axes are (1, 0) and (0, 1); at 90 right becomes (0, 1)
  // and up (-1, 0).
  const float turn = swimmer.WorldRotation() * std::numbers::pi_v<float> / 180.0f;
  const plat::Vec3 right{std::cos(turn), std::sin(turn), 0.0f};
  const plat::Vec3 up{-std::sin(turn), std::cos(turn), 0.0f};
  const float step = static_cast<float>(clock.frameTime) * moveSpeed;
  base = base + right * (towardsRight ? step : -step);
  const auto wobble = static_cast<float>(std::sin(clock.gameTime * static_cast<double>(frequency)));
  swimmer.transform().position = base + up * (magnitude * wobble);
}

}  // namespace game
