/*
 * Makes the objects that outlive scenes and, when one scene is started alone, fills in the choices
 * it needs. The managers must exist first, since PassData is reached through its static Instance.
 */
#include "scenes/PersistentManagers.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "scenes/SaveNotice.h"

namespace scenes {

void CreatePersistentManagers(plat::Engine& engine) {
  plat::GameObject& global = engine.CreateObject("GlobalManager");
  auto& manager = global.AddComponent<game::GlobalManager>();
  manager.DATA = &global.AddComponent<GameDataManager>();
  engine.CreateObject("PassData").AddComponent<game::PassData>();
  AddSaveNotice(engine);
}

void PrepareSceneStart(plat::Engine& engine, std::string_view scene) {
  CreatePersistentManagers(engine);
  game::PassData::Instance->ReadSavedChoices();
  // Null for a scene that belongs to no stage, and stageSelected is then left alone.
  if (const game::StageInfo* stage = game::StageTable::FindByScene(scene)) {
    game::PassData::Instance->stageSelected = std::string(stage->id);
  }
}

}  // namespace scenes
