/*
 * Leaves the current scene on a press: DebugClicked schedules the load operation by name, and that
 * operation loads the stored scene.
 */
#include "core/GoToScene.h"

namespace game {

GoToScene::GoToScene(std::string loadOperation, std::string scene)
    : loadOperation_(std::move(loadOperation)), scene_(std::move(scene)) {
  DefineOperation("DebugClicked", [this] { DebugClicked(); });
  // The parameter has been moved from by now, so the name comes from the member.
  DefineOperation(loadOperation_, [this] { change_.loadAsync(scene_); });
}

void GoToScene::DebugClicked() { change_.Leave(fadeToBlack.Get(), audioSource.Get(), loadOperation_, kWait); }

}  // namespace game
