/*
 * Joins the menu scenes' and stage scenes' registration into one call and passes on the start
 * scene's name.
 */
#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "scenes/MenuScenes.h"
#include "scenes/stage/StageScenes.h"

namespace scenes {

void RegisterScenes(plat::Engine& engine) {
  RegisterMenuScenes(engine);
  RegisterStageScenes(engine);
}

std::string StartScene() { return StartSceneName(); }

}  // namespace scenes
