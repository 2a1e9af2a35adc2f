#include <gtest/gtest.h>

#include <string>

#include "core/ManagersFixture.h"
#include "platform/engine/Input.h"
#include "platform/present/ui/UiSystem.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/weapons/FireGunScript.h"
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

// The keys 1 and 2 (a pad's left and right shoulders) fire the gun slots as they read on the
// screen from left to right: with two guns slot 2 shows left of slot 1 and key 1 fires it; with
// one gun key 1 fires the only slot shown.
TEST_F(RunKeys, KeysOneAndTwoFireTheGunSlotsInTheirOrderOnTheScreen) {
  struct Case {
    const char* gun2;
    int gun1ShotsByKey1;
    int gun2ShotsByKey1;
  };
  for (const Case c : {Case{"gun2", 0, 1}, Case{"", 1, 0}}) {
    SCOPED_TRACE(c.gun2);
    Record().gun2SlotUnlocked = true;
    game::PassData::Instance->gun1Selected = "gun1";
    game::PassData::Instance->gun2Selected = c.gun2;
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.RealSeconds(3.0);
    auto& ui = engine().System<plat::UiSystem>();
    const plat::UiScreen screen = ui.ScreenOf({1280.0f, 720.0f});
    const auto slot1 = ui.PixelRectOf(*engine().FindWithTag("gun1Btn", true), screen);
    const auto slot2 = ui.PixelRectOf(*engine().FindWithTag("gun2Btn", true), screen);
    ASSERT_TRUE(slot1.has_value());
    ASSERT_EQ(slot2.has_value(), *c.gun2 != '\0');
    if (slot2) {
      EXPECT_LT(slot2->x, slot1->x);
    }

    // A boss is in the stage and may be attacked, the fish at the bottom.
    auto& progression = *engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
    progression.bossInstantiated = true;
    progression.CanAttack = true;
    const auto& charges = *engine().FindWithTag("FireGun")->GetComponent<game::FireGunScript>();
    scene_.Frames(1);
    Tap(Key::Slot1);
    EXPECT_EQ(charges.gun1Amount, game::FireGunScript::kStartingCharges - c.gun1ShotsByKey1);
    EXPECT_EQ(charges.gun2Amount, game::FireGunScript::kStartingCharges - c.gun2ShotsByKey1);
    scene_.RealSeconds(1.0);
    Tap(Key::Slot2);
    EXPECT_EQ(charges.gun1Amount, game::FireGunScript::kStartingCharges - 1);
    EXPECT_EQ(charges.gun2Amount, game::FireGunScript::kStartingCharges - (slot2 ? 1 : 0));
  }
}

}  // namespace
