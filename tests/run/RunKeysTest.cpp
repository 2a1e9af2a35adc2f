#include <gtest/gtest.h>

#include <string>

#include "core/ManagersFixture.h"
#include "platform/engine/Input.h"
#include "run/flow/PauseTheGame.h"
#include "scenes/stage/StageScenes.h"

namespace {

using plat::Key;
using Type = plat::InputEvent::Type;

// The first stage as a keyboard or gamepad player meets it (past the first run's tutorial).
class RunKeys : public game_test::ManagersFixture {
 protected:
  RunKeys() {
    Record().isFirstTimeOpen = false;
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.RealSeconds(3.0);  // the fish has swum in
  }
  void Down(Key key) {
    engine().input().Push({.type = Type::KeyDown, .key = key});
    scene_.Frames(1);
  }
  void Up(Key key) {
    engine().input().Push({.type = Type::KeyUp, .key = key});
    scene_.Frames(1);
  }
  void Tap(Key key) {
    Down(key);
    Up(key);
  }
  float FishY() { return engine().FindWithTag("Player")->WorldPosition().y; }
  bool Paused() {
    const auto* pauser = engine().FindWithTag("PauseManager")->GetComponent<game::PauseTheGame>();
    return pauser->PausePanel->ActiveInHierarchy();
  }
};

TEST_F(RunKeys, HoldingUpOrConfirmMakesTheFishRiseAndLettingGoSink) {
  for (const Key key : {Key::Up, Key::Confirm}) {
    SCOPED_TRACE(static_cast<int>(key));
    Tap(key);  // a press while the fish sinks only ends the sinking
    const float start = FishY();
    Down(key);
    scene_.RealSeconds(0.6);
    const float risen = FishY();
    EXPECT_GT(risen, start + 0.3f);
    Up(key);
    scene_.RealSeconds(1.5);
    EXPECT_LT(FishY(), risen);
  }
}

TEST_F(RunKeys, PauseAndStartPauseTheRunAndPauseAgainGoesBack) {
  Tap(Key::Pause);
  scene_.Frames(2);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(engine().TimeScale(), 0.0f);
  Tap(Key::Up);  // the first way shows the focus on the pause panel; it steers nothing
  Tap(Key::Pause);
  scene_.Frames(2);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine().TimeScale(), 1.0f);
}

TEST_F(RunKeys, ThreeFourAndFiveSpendAHeartAShieldAndATimeWarp) {
  const int hearts = Record().powerupHealthAmount;
  const int shields = Record().powerupShieldAmount;
  const int warps = Record().powerupTimewarpAmount;
  for (const Key key : {Key::Slot3, Key::Slot4, Key::Slot5}) {
    Tap(key);
    scene_.RealSeconds(1.5);
  }
  EXPECT_EQ(Record().powerupHealthAmount, hearts - 1);
  EXPECT_EQ(Record().powerupShieldAmount, shields - 1);
  EXPECT_EQ(Record().powerupTimewarpAmount, warps - 1);
}

}  // namespace
