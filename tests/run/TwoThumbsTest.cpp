#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ManagersFixture.h"
#include "platform/engine/Input.h"
#include "platform/present/ui/Button.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "scenes/stage/StageScenes.h"

namespace {

using Type = plat::InputEvent::Type;

constexpr int kSeaThumb = 1;
constexpr int kControlThumb = 2;

// The first stage played with two thumbs (past the first run's tutorial): one holds the sea so the
// fish rises, the other presses the run's controls.
class TwoThumbs : public game_test::ManagersFixture {
 protected:
  TwoThumbs() {
    Record().isFirstTimeOpen = false;
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.RealSeconds(3.0);  // the fish has swum in
  }

  void Sea(Type type) {
    engine().input().Push({.type = type, .position = {500.0f, 400.0f}, .pointer = kSeaThumb});
    scene_.Frames(1);
  }
  void TapWithTheOtherThumb(const char* control) {
    const plat::GameObject* found = engine().FindByName(control);
    ASSERT_NE(found, nullptr) << control;
    ASSERT_TRUE(scene_.Tap(*found, kControlThumb)) << control << " is not shown";
    scene_.Frames(2);
  }
  game::PlayerManager& Fish() { return *engine().FindWithTag("Player")->GetComponent<game::PlayerManager>(); }
  bool Rising() { return Fish().playerStatus == game::PlayerStatus::MovinUp; }
  bool Paused() { return engine().FindWithTag("PauseManager")->GetComponent<game::PauseTheGame>()->PausePanel->ActiveInHierarchy(); }
  int LetGoLines() { return static_cast<int>(std::count(log_.Lines().begin(), log_.Lines().end(), std::string("up"))); }
  // Plays on with no thumb down, the fish kept healthy, until a boss may be attacked (the fish
  // rests low in the water by then).
  bool HoldUntilABossMayBeAttacked() {
    auto* gprog = engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
    while (!gprog->gun1Button->Pressable() && engine().time().realTime < 300.0) {
      engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>()->HealthbarAmount = 100;
      scene_.Frames(1);
    }
    return gprog->gun1Button->Pressable();
  }
};

// The guns fire and the rocket leaves only with the fish low in the water, so the thumb on the sea
// goes down when a boss may be attacked and the fish has sunk, and the other thumb acts during the
// rise.
TEST_F(TwoThumbs, TheOtherThumbLaunchesARocketFiresAtABossSpendsAShieldAndPausesWhileTheFishRises) {
  ASSERT_TRUE(HoldUntilABossMayBeAttacked());
  const int letGo = LetGoLines();
  const int rockets = Record().rocketFired;
  const int bursts = Record().plasmaGunFired;  // the first slot holds the Plasma Shooter
  const int shields = Record().powerupShieldAmount;
  Sea(Type::PointerDown);
  Sea(Type::PointerMove);
  ASSERT_TRUE(Rising());
  const float low = engine().FindWithTag("Player")->WorldPosition().y;

  TapWithTheOtherThumb("FalconButton");
  EXPECT_EQ(Record().rocketFired, rockets + 1);
  EXPECT_TRUE(Rising());
  TapWithTheOtherThumb("gun1Btn");
  EXPECT_EQ(Record().plasmaGunFired, bursts + 1);
  EXPECT_TRUE(Rising());
  TapWithTheOtherThumb("shieldBtn");
  EXPECT_TRUE(Rising());
  EXPECT_GT(engine().FindWithTag("Player")->WorldPosition().y, low) << "the fish went on rising";
  // A power-up spent writes the save at once, with the run's counters so far.
  const auto saved = FileRecord();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->powerupShieldAmount, shields - 1);
  EXPECT_EQ(saved->rocketFired, rockets + 1);
  EXPECT_EQ(saved->plasmaGunFired, bursts + 1);

  TapWithTheOtherThumb("pauseBtn");
  EXPECT_TRUE(Paused());
  EXPECT_EQ(engine().TimeScale(), 0.0f);
  EXPECT_EQ(LetGoLines(), letGo) << "no thumb let go of the sea";

  Sea(Type::PointerUp);
  EXPECT_EQ(LetGoLines(), letGo + 1);
}

}  // namespace
