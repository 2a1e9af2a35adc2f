#pragma once

#include "platform/engine/Vec.h"

namespace plat {

// Local placement of an object relative to its parent (or the world when it has none).
struct Transform {
  Vec3 position{};
  float rotation = 0.0f;  // degrees about z, counter-clockwise
  Vec2 scale{1.0f, 1.0f};
};

}  // namespace plat
