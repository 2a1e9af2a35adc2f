#pragma once

#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace scenes {

// Registers the start-up scene "1Start", the title "2Home", the hall "3Hall", the shop "4Shop" and
// the map "5Map". The five stage scenes are registered beside them by their own builders.
void RegisterMenuScenes(plat::Engine& engine);
// Their names, in the order of the scene chain.
std::vector<std::string> MenuSceneNames();

// The scene a plain start begins in: "1Start", which makes the persistent managers and, five
// seconds later, loads the title.
std::string StartSceneName();

void BuildStartScene(plat::Engine& engine);
void BuildHomeScene(plat::Engine& engine);
void BuildHallScene(plat::Engine& engine);
void BuildShopScene(plat::Engine& engine);
void BuildMapScene(plat::Engine& engine);

}  // namespace scenes
