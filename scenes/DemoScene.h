#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// A small scene for the runner until the game's own scenes exist.
void BuildDemoScene(plat::Engine& engine);

}  // namespace scenes
