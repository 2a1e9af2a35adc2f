#include <gtest/gtest.h>

#include "platform/physics/Collider2D.h"
#include "run/flow/TimeScaleManager.h"
#include "run/flow_panels/FlowFixture.h"

namespace {

using flow_test::FlowFixture;

class Powerups : public FlowFixture {
 protected:
  Powerups() { BuildRun(); }

  bool ShieldUp() { return shield_->GetComponent<plat::SpriteRenderer>()->visible; }
  bool ShieldTrigger() { return shield_->GetComponent<plat::Collider2D>()->Enabled(); }
  const std::string& ShieldState() { return shield_->GetComponent<plat::Animator>()->CurrentState(); }
  void BossTouchesFish() {
    plat::GameObject& boss = Tagged("Boss");
    fish_->OnTriggerEnter(boss);
  }
};

struct HealthCase {
  int before;
  int after;
};

class HealthPowerup : public Powerups, public testing::WithParamInterface<HealthCase> {};

// 25 more at 75 or less, filled to 100 above (never 105), and spent even where it does nothing.
TEST_P(HealthPowerup, RaisesByTwentyFiveOrFillsAndIsSpentEitherWay) {
  health_->HealthbarAmount = GetParam().before;
  powerups_->UsePowerUp("health");
  RealSeconds(1.0);
  EXPECT_EQ(health_->HealthbarAmount, GetParam().after);
  EXPECT_EQ(Record().powerupHealthAmount, 2);
  EXPECT_EQ(Record().powerupUsed, 1);
  EXPECT_EQ(FileRecord()->powerupHealthAmount, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, HealthPowerup,
                         testing::Values(HealthCase{75, 100}, HealthCase{80, 100}, HealthCase{100, 100},
                                         HealthCase{40, 65}),
                         [](const testing::TestParamInfo<HealthCase>& c) {
                           return "From" + std::to_string(c.param.before) + "To" + std::to_string(c.param.after);
                         });

// After every use the file already holds the new stock, and the text shows it in the next frame.
TEST_F(Powerups, EachUseWritesTheStockAtOnceAndShowsItWithinAFrame) {
  struct Use {
    const char* powerup;
    int SaveData::*stock;
    plat::Ref<plat::Label> text;
  };
  const Use uses[] = {{"health", &SaveData::powerupHealthAmount, powerups_->heartAmountTx},
                      {"shield", &SaveData::powerupShieldAmount, powerups_->shieldAmountTx},
                      {"timewarp", &SaveData::powerupTimewarpAmount, powerups_->timewarpAmountTx}};
  int used = 0;
  for (const Use& use : uses) {
    const int before = Record().*use.stock;
    powerups_->UsePowerUp(use.powerup);
    ++used;
    EXPECT_EQ(FileRecord().value().*use.stock, before - 1) << use.powerup;
    EXPECT_EQ(FileRecord()->powerupUsed, used) << use.powerup;
    Frames(1);
    EXPECT_EQ(use.text->text, std::to_string(before - 1)) << use.powerup;
  }
}

// An empty stock spends nothing and writes nothing: a change made in memory only stays out of the file.
TEST_F(Powerups, AnEmptyStockDoesNothingAndWritesNothing) {
  Record().powerupHealthAmount = 0;
  Record().powerupShieldAmount = 0;
  Record().powerupTimewarpAmount = 0;
  Record().DuckAmount = 999;
  health_->HealthbarAmount = 50;
  for (const char* powerup : {"health", "shield", "timewarp", "rocket"}) powerups_->UsePowerUp(powerup);
  RealSeconds(1.0);
  EXPECT_EQ(health_->HealthbarAmount, 50);
  EXPECT_FALSE(ShieldUp());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Record().powerupUsed, 0);
  EXPECT_NE(FileRecord()->DuckAmount, 999);
}

// A second shield while one is up is spent and plays the activation again; one contact still takes it down.
TEST_F(Powerups, ShieldTwiceSpendsBothAndOneBossContactTakesItDown) {
  Record().powerupShieldAmount = 2;
  powerups_->UsePowerUp("shield");
  RealSeconds(1.0);
  ASSERT_TRUE(ShieldUp());
  ASSERT_TRUE(ShieldTrigger());
  EXPECT_EQ(ShieldState(), "playerShieldUp");
  powerups_->UsePowerUp("shield");
  EXPECT_EQ(ShieldState(), "playerShieldActivated");
  EXPECT_EQ(Record().powerupShieldAmount, 0);
  EXPECT_EQ(Record().powerupUsed, 2);
  RealSeconds(1.0);

  BossTouchesFish();
  RealSeconds(1.0);
  EXPECT_FALSE(ShieldUp());
  EXPECT_FALSE(ShieldTrigger());
  EXPECT_EQ(health_->HealthbarAmount, 100);

  BossTouchesFish();
  RealSeconds(1.0);
  EXPECT_LT(health_->HealthbarAmount, 100);
}

// The warp falls back by 1 / slowdownLength (2) per second of real time: 2.5, 2, 1.5, 1.
TEST_F(Powerups, TimeWarpFallsBackToNormalOverThreeRealSeconds) {
  powerups_->UsePowerUp("timewarp");
  EXPECT_FLOAT_EQ(Scale(), 2.5f);
  RealSeconds(1.0);
  EXPECT_NEAR(Scale(), 2.0f, 0.01f);
  RealSeconds(1.0);
  EXPECT_NEAR(Scale(), 1.5f, 0.01f);
  RealSeconds(1.1);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(Powerups, ASecondTimeWarpSetsTwoAndAHalfAgainWithoutAddingUp) {
  powerups_->UsePowerUp("timewarp");
  RealSeconds(1.0);
  powerups_->UsePowerUp("timewarp");
  EXPECT_FLOAT_EQ(Scale(), 2.5f);
  Frames(1);
  EXPECT_LT(Scale(), 2.5f);
  EXPECT_GT(Scale(), 2.45f);
}

// Stopped, the keeper is off: the warp stays at 2.5 until the next resume sets 1.
TEST_F(Powerups, ATimeWarpWhileStoppedHoldsUntilTheNextResume) {
  pause_->StopTheGame();
  powerups_->UsePowerUp("timewarp");
  RealSeconds(5.0);
  EXPECT_FLOAT_EQ(Scale(), 2.5f);
  pause_->ResumeTheGame();
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  RealSeconds(1.0);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The fish's speed-up holds the game at 2 through the keeper for its 3 game seconds (1.5 s of real
// time), then the keeper lets it fall back to 1; the TimeScaleManager itself never writes in a run.
TEST_F(Powerups, TheFishSpeedUpIsTheKeepersLowestScaleWhileItLasts) {
  fish_->SpeedUpTheGameplay();
  RealSeconds(1.25);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  RealSeconds(1.25);
  EXPECT_NEAR(Scale(), 1.5f, 0.05f);
  RealSeconds(1.2);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(Object("TimeScaleManager").GetComponent<game::TimeScaleManager>()->Enabled());
}

}  // namespace
