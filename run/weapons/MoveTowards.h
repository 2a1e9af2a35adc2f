#pragma once

#include "platform/engine/Vec.h"

namespace game {

// `from` moved towards `to` by at most `step`, landing exactly on `to` when it is nearer than that.
inline plat::Vec2 MoveTowards(plat::Vec2 from, plat::Vec2 to, float step) {
  const plat::Vec2 way = to - from;
  const float length = way.Length();
  if (length <= step || length == 0.0f) return to;
  return from + way * (step / length);
}

}  // namespace game
