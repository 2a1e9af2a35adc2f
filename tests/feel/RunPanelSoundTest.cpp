#include <gtest/gtest.h>

#include <string>

#include "core/ManagersFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "run/player/HealthbarScript.h"
#include "scenes/stage/StageScenes.h"

namespace {

// The run's panels, in a real stage: every panel sounds "panel_open" (or its own cue) as it pops
// in and "panel_close" as it goes, whether a control, the back key or the game closes it.
class RunPanelSound : public game_test::ManagersFixture {
 protected:
  void Load(bool firstRun = false) {
    Record().isFirstTimeOpen = firstRun;
    Record().CoinAmount = 100;  // too few for a revive
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_2ArthurLake");
    scene_.Frames(2);
  }
  int Played(const char* clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }
  void Tap(const char* control) {
    const plat::GameObject* shown = engine().FindByName(control);
    ASSERT_NE(shown, nullptr) << control;
    const auto rect = plat::ControlOnScreen(engine(), *shown);
    ASSERT_TRUE(rect.has_value()) << control << " is not on screen";
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    scene_.Frames(2);
  }
  void PressBack() {
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back});
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = plat::Key::Back});
    scene_.Frames(2);
  }
  bool Shown(const char* panel) {
    const plat::GameObject* object = engine().FindByName(panel);
    return object != nullptr && object->ActiveInHierarchy();
  }
};

TEST_F(RunPanelSound, ThePausePanelOpensAndClosesByItsControlAndByTheBackKey) {
  Load();
  Tap("pauseBtn");
  ASSERT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(Played("panel_open"), 1);
  EXPECT_EQ(Played("panel_close"), 0);
  Tap("resumeBtn");
  ASSERT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(Played("panel_close"), 1);

  Tap("pauseBtn");
  PressBack();
  ASSERT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(Played("panel_open"), 2);
  EXPECT_EQ(Played("panel_close"), 2);
}

TEST_F(RunPanelSound, TheFirstRunsHowToPopsInWithASoundAndClosesWithOne) {
  Load(true);
  scene_.RealSeconds(4.0);
  ASSERT_TRUE(Shown("TutorialPanel"));
  EXPECT_EQ(Played("panel_open"), 1);
  Tap("TutorialOk");
  ASSERT_FALSE(Shown("TutorialPanel"));
  EXPECT_EQ(Played("panel_close"), 1);
}

// Declining hands over to the finish panel: its own cue stands for both, without a close on top.
TEST_F(RunPanelSound, TheRanOutAndNotEnoughPanelsCloseWithASoundAndTheFinishPanelTakesOverQuietly) {
  Load();
  auto& health = *engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>();
  health.RandomizeHealth = 2;  // the buy panel
  health.ReduceHealth(200.0f);
  scene_.RealSeconds(2.0);
  ASSERT_TRUE(Shown("RanOutPanelBuy"));
  EXPECT_EQ(Played("panel_open"), 1);

  Tap("reviveBuyBtn");
  ASSERT_TRUE(Shown("RanOutOfCoin"));
  EXPECT_EQ(Played("not_enough"), 1);
  Tap("notEnoughOkBtn");
  ASSERT_FALSE(Shown("RanOutOfCoin"));
  EXPECT_EQ(Played("panel_close"), 1);

  Tap("reviveDeclineBtn");
  ASSERT_TRUE(Shown("GameOverPanel"));
  ASSERT_FALSE(Shown("RanOutPanelBuy"));
  EXPECT_EQ(Played("game_over"), 1);
  EXPECT_EQ(Played("panel_close"), 1);
}

}  // namespace
