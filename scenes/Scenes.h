#pragma once

#include <string>

namespace plat {
class Engine;
}

namespace scenes {

// Registers every scene of the game with its builder.
void RegisterScenes(plat::Engine& engine);

// The scene a plain start begins in.
std::string StartScene();

}  // namespace scenes
