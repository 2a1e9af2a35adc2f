#pragma once

#include <string_view>

namespace plat {
class Engine;
}

namespace scenes {

// Makes the two managers that outlive every scene, as the start-up scene does: "GlobalManager"
// (GlobalManager with its GameDataManager, which loads the save record) and "PassData". Where they
// already live, the copies made here remove themselves, so calling it twice is harmless.
void CreatePersistentManagers(plat::Engine& engine);

// What `--scene NAME` needs before NAME is loaded: the persistent managers, and for a stage scene
// that stage chosen on the map (PassData.stageSelected); the saved fish and gun choices are in
// PassData at once, so that any scene, a run among them, can be started alone.
void PrepareSceneStart(plat::Engine& engine, std::string_view scene);

}  // namespace scenes
