#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// What a stage scene adds for the way the run feels in a window: the pause on loss of focus.
void AddRunFeel(plat::Engine& engine);

}  // namespace scenes
