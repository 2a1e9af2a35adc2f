/*
 * Joins the menu and stage scenes into one registration call and one name list.
 */
#include "scenes/Scenes.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "scenes/MenuScenes.h"
#include "scenes/stage/StageScenes.h"

namespace scenes {

void RegisterScenes(plat::Engine& engine) {
  RegisterMenuScenes(engine);
  RegisterStageScenes(engine);
}

std::string StartScene() { return StartSceneName(); }

std::vector<std::string> SceneNames() {
  std::vector<std::string> names = MenuSceneNames();
  // The names are moved out, so the returned list must not be one that others still read.
  for (std::string& stage : StageSceneNames()) names.push_back(std::move(stage));
  return names;
}

}  // namespace scenes
