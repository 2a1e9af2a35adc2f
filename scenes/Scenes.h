#pragma once

#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace scenes {

// Registers every scene of the game with its builder.
void RegisterScenes(plat::Engine& engine);

// The scene a plain start begins in.
std::string StartScene();

// The names of every scene RegisterScenes registers, the menus first in the chain's order, then
// the stages.
std::vector<std::string> SceneNames();

}  // namespace scenes
