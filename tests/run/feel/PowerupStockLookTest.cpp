/*
 * Loads a catalogue stage with the shield stock at zero and the health stock at two, then checks
 * which buttons can be pressed and which picture the shield button carries. The save record is
 * edited through a live reference, first before the stage loads and again while it runs.
 */
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/SceneHarness.h"

namespace {

// In a real stage a power-up control with an empty stock turns grey and cannot be pressed, and
// comes back as soon as there is one again.
TEST(PowerupStockLook, AnEmptyStockGreysItsControlOut) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  const std::string& scene = scenes::StageCatalogue()[2].scene;
  scenes::PrepareSceneStart(engine, scene);
  scenes::RegisterStageScenes(engine);
  harness.Frames(1);
  SaveData& save = *game::GlobalManager::Instance->DATA->SaveData();
  save.isFirstTimeOpen = false;
  save.powerupShieldAmount = 0;
  // A stock above zero serves as the contrast: it shows that the greying follows each stock and
  // does not hit every control.
  save.powerupHealthAmount = 2;
  engine.LoadScene(scene);
  harness.Frames(2);
  auto* shield = engine.FindByName("shieldBtn")->GetComponent<plat::Button>();
  auto* health = engine.FindByName("healthBtn")->GetComponent<plat::Button>();
  EXPECT_FALSE(shield->Pressable());
  EXPECT_EQ(shield->gameObject().GetComponent<plat::Image>()->picture, "art/ui/button_round_off");
  EXPECT_TRUE(health->Pressable());
  // No reload follows, so the button has to notice the step from 0 to 1 within two frames.
  save.powerupShieldAmount = 1;
  harness.Frames(2);
  EXPECT_TRUE(shield->Pressable());
  EXPECT_EQ(shield->gameObject().GetComponent<plat::Image>()->picture, "art/ui/button_round");
}

}  // namespace
