#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/SceneHarness.h"

namespace {

// In a real stage the next-boss distance shows between bosses and steps aside while one is in the
// stage, coming back when the run is handed back.
TEST(NextBossReadout, ShowsOnlyBetweenBosses) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  const std::string& scene = scenes::StageCatalogue()[1].scene;
  scenes::PrepareSceneStart(engine, scene);
  scenes::RegisterStageScenes(engine);
  harness.Frames(1);
  game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
  engine.LoadScene(scene);
  harness.Frames(2);
  auto* progression = engine.FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
  plat::GameObject* readout = engine.FindByName("NextBoss", true);
  ASSERT_NE(readout, nullptr);
  EXPECT_TRUE(readout->ActiveSelf());
  progression->bossInstantiated = true;
  harness.Frames(1);
  EXPECT_FALSE(readout->ActiveSelf());
  progression->bossInstantiated = false;
  harness.Frames(1);
  EXPECT_TRUE(readout->ActiveSelf());
}

}  // namespace
