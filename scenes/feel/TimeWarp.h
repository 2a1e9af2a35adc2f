#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// The look of a time warp: the streaks on the stage camera, the tint and the draining readout,
// all hidden until the game runs faster than normal.
void AddTimeWarpLook(plat::Engine& engine);

}  // namespace scenes
