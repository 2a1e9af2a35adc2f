/*
 * Offers each catalogue stage to the engine as a scene that is built when its callback runs.
 */
#include "scenes/stage/StageScenes.h"

#include "platform/engine/Engine.h"
#include "scenes/stage/StageBuilder.h"
#include "scenes/stage/StageCatalogue.h"

namespace scenes {

void RegisterStageScenes(plat::Engine& engine) {
  for (const StageData& stage : StageCatalogue()) {
    // The callback refers to the catalogue's own element, which must outlive it.
    engine.RegisterScene(stage.scene, [&stage](plat::Engine& scene) { BuildStage(scene, stage); });
  }
}

std::vector<std::string> StageSceneNames() {
  std::vector<std::string> names;
  for (const StageData& stage : StageCatalogue()) names.push_back(stage.scene);
  return names;
}

}  // namespace scenes
