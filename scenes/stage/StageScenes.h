#pragma once

#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace scenes {

// Registers a run scene for each stage of the stage table ("6Gameplay_1PortOfSouthampton" ..
// "6Gameplay_5FrozenIceCube"), each built by BuildStage from its entry in the stage catalogue.
void RegisterStageScenes(plat::Engine& engine);
// Their names, in the stage table's order.
std::vector<std::string> StageSceneNames();

}  // namespace scenes
