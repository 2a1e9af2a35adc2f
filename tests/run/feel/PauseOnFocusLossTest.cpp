#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/PauseTheGame.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/SceneHarness.h"

namespace {

using Type = plat::InputEvent::Type;

// A real stage scene past its tutorial, a few seconds into the run.
class PauseOnFocusLossTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string& scene = scenes::StageCatalogue()[0].scene;
    scenes::PrepareSceneStart(engine(), scene);
    scenes::RegisterStageScenes(engine());
    harness_.Frames(1);
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    engine().LoadScene(scene);
    harness_.RealSeconds(3.0);
    pause_ = engine().FindWithTag("PauseManager")->GetComponent<game::PauseTheGame>();
    ASSERT_NE(pause_, nullptr);
    ASSERT_NE(pause_->PausePanel, nullptr);
  }

  void Focus(Type type) {
    engine().input().Push({.type = type});
    harness_.Frames(2);
  }
  bool PausePanelShown() const { return pause_->PausePanel->ActiveSelf(); }
  plat::Engine& engine() { return harness_.engine(); }

  testing_support::SceneHarness harness_{{}, 1.0 / 60.0};
  game::PauseTheGame* pause_ = nullptr;
};

TEST_F(PauseOnFocusLossTest, LosingFocusOpensThePausePanelAndStopsTheRun) {
  ASSERT_FALSE(PausePanelShown());
  Focus(Type::FocusLost);
  EXPECT_TRUE(PausePanelShown());
  EXPECT_EQ(engine().TimeScale(), 0.0f);

  // Coming back keeps the run stopped until the player resumes it.
  Focus(Type::FocusGained);
  EXPECT_TRUE(PausePanelShown());
  EXPECT_EQ(engine().TimeScale(), 0.0f);
  pause_->Resume();
  harness_.Frames(1);
  EXPECT_FALSE(PausePanelShown());
  EXPECT_EQ(engine().TimeScale(), 1.0f);
}

// A panel that already holds the run (here the one the ran-out and finish panels use) keeps it:
// the pause panel does not open over it.
TEST_F(PauseOnFocusLossTest, ARunStoppedByAPanelIsLeftAsItIs) {
  pause_->StopTheGame();
  Focus(Type::FocusLost);
  EXPECT_FALSE(PausePanelShown());
  EXPECT_EQ(engine().TimeScale(), 0.0f);
}

}  // namespace
