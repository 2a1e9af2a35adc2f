/*
 * Registers the map's named operations and sends each way of starting a stage through GoTo. That
 * gives SceneChange the name of the stage's load operation, which the constructor has tied to the
 * stage's scene.
 */
#include "meta/MapManager.h"

#include "core/PassData.h"
#include "core/StageTable.h"

namespace game {

MapManager::MapManager() {
  DefineOperation("GoToStageBtn", [this] { GoToStageBtn(); });
  for (const StageInfo& stage : StageTable::All()) {
    DefineOperation(StageTable::LoadOperation(stage), [this, &stage] { change_.loadAsync(std::string(stage.scene)); });
  }
}

void MapManager::OnUpdate() {
  if (PassData::Instance != nullptr) StageChoosed = PassData::Instance->stageSelected;
}

void MapManager::ChooseStage(std::string_view stageName) {
  if (PassData::Instance != nullptr) PassData::Instance->stageSelected = std::string(stageName);
}

// Uses the copy made by OnUpdate, so a new choice counts only after the next frame step.
void MapManager::GoToStageBtn() { GoToStage(StageChoosed); }

void MapManager::GoToStage(std::string_view stage) {
  if (StageTable::Find(stage) != nullptr) GoTo(stage);
}

void MapManager::GoToPortOfSouthampton() { GoTo("portOfSouthampton"); }
void MapManager::GoToArthurLake() { GoTo("arthurLake"); }
void MapManager::GoToSphinxOase() { GoTo("sphinxOase"); }
void MapManager::GoToSonOfKrakatoa() { GoTo("sonOfKrakatoa"); }
void MapManager::GoToFrozenIceCube() { GoTo("frozenIceCube"); }

// The lookup is dereferenced without a test, so callers must pass an id from the table; GoToStage
// checks its argument first.
void MapManager::GoTo(std::string_view stageId) {
  change_.Leave(fadeToBlack.Get(), audioSource.Get(), StageTable::LoadOperation(*StageTable::Find(stageId)), kWait);
}

}  // namespace game
