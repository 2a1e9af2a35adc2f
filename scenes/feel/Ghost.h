#pragma once

#include <string>

#include "run/feel/GhostTrack.h"

namespace plat {
class Engine;
}

namespace game {
class GhostFish;
}

namespace scenes {

// The ghost of the best run (GhostFish): the outline of `fishId`'s body and wagging tail, the
// pennant where that run ended and the sparkle and chime of passing it. Nothing is made when the
// settings' ghost switch is off or the track is empty: the run is exactly the run without it.
// Null when nothing was made.
game::GhostFish* AddGhost(plat::Engine& engine, const game::GhostTrack& track, const std::string& fishId);

// The heights of the best run kept for the stage of `stageScene`; empty when none is kept or it
// cannot be read.
game::GhostTrack BestRunTrack(plat::Engine& engine, const std::string& stageScene);

}  // namespace scenes
