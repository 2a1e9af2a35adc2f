#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// What a stage scene adds, after its panels, for the way the run feels: the pause on loss of
// focus, the first run's how-to popping in and closing with the same sounds as the other run
// panels, the camera's framing (never under the sea floor, the fish clear of the controls) and
// the moments a boss is beaten and a time warp runs.
void AddRunFeel(plat::Engine& engine);

}  // namespace scenes
